#pragma once
#include <windows.h>

#include "edit/annotation_painting.h"
#include "edit/annotations.h"
#include "edit/mark_handles.h"
#include "edit/quick_palette.h"
#include "edit/text_editing.h"

// The colours offered on the toolbar; the first is the one at start.
constexpr COLORREF PALETTE[] = {RGB(255, 0, 0),   RGB(255, 214, 0), RGB(0, 190, 70),
                                RGB(0, 120, 255), RGB(0, 0, 0),     RGB(255, 255, 255)};
constexpr int PALETTE_SIZE = sizeof PALETTE / sizeof PALETTE[0];
constexpr int MIN_WIDTH = 1;
constexpr int MAX_WIDTH = 20;
constexpr int START_WIDTH = 3;
constexpr int START_TEXT_SIZE = 3;
constexpr int MAX_DRAFT_BOXES = 2 * MAX_ANNOTATION_BOXES;

// The palette's index of a colour, -1 for a colour of the user's own.
int paletteIndex(COLORREF colour);

// Drawing on the selection: the chosen tool, colour and width, and the
// annotation being drawn or typed, which lives open in the list.
class Editor {
public:
    explicit Editor(AnnotationList& list) : list_(list), text_(list) {}
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    Tool tool() const { return tool_; }
    void chooseTool(Tool tool);
    // Esc: ends a text being typed, else leaves the tool; false when there was none.
    bool leaveTool();
    COLORREF colour() const { return colour_; }
    // The palette's index of the chosen colour, -1 for a colour of the user's own.
    int colourIndex() const { return paletteIndex(colour_); }
    void chooseColour(int index);
    // Any colour: taken as the palette's own where it is one of them.
    void chooseCustomColour(COLORREF colour);
    // The colours chosen last, newest first.
    const RecentColours& recent() const { return recent_; }
    int width() const { return width_; }
    // The text has a size of its own, which the width keys change while
    // the text tool is chosen.
    int textSize() const { return textSize_; }
    // What the width keys change now: the selected mark's own width, the
    // text's size or the width.
    int shownWidth() const { return shown().width; }
    // What the colour button and the width's bubble show: the selected
    // mark's own tool, colour and width, else the chosen ones.
    const Annotation& shown() const;
    // A joined change is one more notch of a run of the wheel: on a selected
    // mark the whole run is one step of undo.
    void changeWidth(int by, bool joined = false);
    // The run of notches ends; the next one is a step of its own.
    void endRun() { runSerial_ = 0; }

    // A press inside the selection with a tool starts an annotation (a step
    // is placed at once); false when the press is not the editor's.
    bool press(Point p, const Box& selection);
    void drag(Point p, bool shift);
    void release(Point p, bool shift);
    // Drawing a mark, or holding one to move or reshape it.
    bool drawing() const { return drawing_ || held_.kind != Hold::Nothing; }

    // Without a tool a press on a mark selects it, and a drag moves it or,
    // from a handle of the selected mark, reshapes it; false when the press
    // found no mark (and the selection is put down).
    // handleReach: a handle's reach at the screen's DPI.
    bool grab(Point p, const Box& selection, int handleReach = HANDLE_REACH);
    // The selected mark's index in the list, or -1.
    int selectedMark() const { return selected_; }
    // Delete: removes the selected mark; false when none is selected.
    bool removeMark();
    // The boxes where a held mark was and is now, to draw again (at most MAX_MARK_BOXES).
    int takeMarkDamage(Box* boxes);
    bool typing() const { return list_.isOpen() && list_.opened().tool == Tool::Text; }
    void type(wchar_t c);
    TextEditing& text() { return text_; }
    const TextEditing& text() const { return text_; }
    void endText();

    // While typing these undo and redo the text's own edits.
    bool undo();
    bool redo();
    bool canRedo() const { return typing() ? text_.canRedo() : list_.canRedo(); }
    // A new selection: the marks are put away and nothing is being drawn.
    void startOver();

    // The annotation being drawn or typed, or null.
    const Annotation* draft() const { return list_.isOpen() ? &list_.opened() : nullptr; }
    // The boxes to repaint for the draft since the last call (at most MAX_DRAFT_BOXES).
    int takeDraftDamage(Box* boxes);

    static constexpr int MAX_MARK_BOXES = 2 * MAX_ANNOTATION_BOXES;

private:
    // What of the selected mark the pointer holds while a button is down.
    struct Hold {
        enum Kind : unsigned char { Nothing, WholeMark, Handle } kind;
        int handle;  // Handle: which of the mark's handles
    };
    bool open(Tool tool, Point p);
    void moveHeld(Point p);
    void addMarkDamage(const Annotation& mark);
    // A colour or width for the selected mark, as a step of its own.
    void changeMark(COLORREF colour, int width, bool joined = false);
    void finishDraft();

    AnnotationList& list_;
    TextEditing text_;
    Tool tool_ = Tool::None;
    COLORREF colour_ = PALETTE[0];
    RecentColours recent_;
    int width_ = START_WIDTH;
    int textSize_ = START_TEXT_SIZE;
    bool drawing_ = false;
    Box selection_{0, 0, 0, 0};
    Point anchor_{0, 0};
    Box shown_[MAX_ANNOTATION_BOXES];
    int shownCount_ = 0;
    unsigned shownSerial_ = 0;  // the draft whose boxes shown_ holds
    Box grownBy_{0, 0, 0, 0};  // what a pen or marker stroke added since the last repaint
    int selected_ = -1;
    Hold held_ = {Hold::Nothing, 0};
    bool replacedYet_ = false;  // the held mark has its replacing record
    Point grabbed_{0, 0};
    Annotation original_ = {};  // the held mark as it was at the press
    unsigned runSerial_ = 0;  // the record the wheel's run of notches changes
    mutable Annotation chosen_ = {};  // what shown() gives without a selected mark
    Box markDamage_[MAX_MARK_BOXES];
    int markDamageCount_ = 0;
};
