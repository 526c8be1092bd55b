#pragma once
#include <windows.h>

#include "edit/annotated_picture.h"
#include "edit/editor.h"
#include "edit/toolbar_painting.h"
#include "base/wheel_notches.h"

// What the overlay must do after the editor has seen an input.
enum class EditorRequest {
    NotMine, Handled, Copy, Save, Pin, PickColour, LongCapture, CustomColour, QuickColour, BringBack, Close
};

constexpr int MAX_HANDLES_SHOWN = 4 + 2;  // a mark's handles, or a text's frame and caret
// How far the frame of a text being typed stands off its letters.
constexpr int TEXT_FRAME_GAP = 3;
constexpr int MAX_EDITING_DAMAGE =
    MAX_DRAFT_BOXES + 2 * MAX_ANNOTATION_BOXES + Editor::MAX_MARK_BOXES + 2 * MAX_HANDLES_SHOWN + 6;
// The side of a selected mark's handle at 96 DPI (HANDLE_REACH tells how
// far from its centre a press takes hold of it).
constexpr int HANDLE_SIZE = 9;

// The editor as the overlay meets it: the toolbar beside a settled
// selection, drawing inside it, the keys, and the boxes to repaint.
class OverlayEditing {
public:
    OverlayEditing(const Picture& frozen, const Box& canvas, int dpi);
    OverlayEditing(const OverlayEditing&) = delete;
    OverlayEditing& operator=(const OverlayEditing&) = delete;

    // The frozen picture with the annotations: what is shown, copied and saved.
    const Picture& picture() const { return annotated_.picture(); }
    // A tool is chosen, so that drags inside the selection draw.
    bool toolChosen() const { return editor_.tool() != Tool::None; }
    bool typing() const { return editor_.typing(); }
    bool textTool() const { return editor_.tool() == Tool::Text; }
    // Where a text being typed starts, for the input method's window.
    Point textPlace() const { return editor_.draft() ? editor_.draft()->from : Point{0, 0}; }
    bool drawing() const { return editor_.drawing(); }
    bool overToolbar(Point p) const { return !toolbar_.empty() && toolbar_.contains(p); }

    // The selection as it stands; settled when chosen and not being dragged,
    // which is when the toolbar shows.
    void follow(const Box& selection, bool settled);
    EditorRequest press(Point p);
    void move(Point p, bool shift);
    void release(Point p, bool shift);
    EditorRequest key(unsigned virtualKey, bool ctrl, bool shift);
    // A typed character: text, or the width keys. False when not the editor's.
    bool character(wchar_t c);
    void wheel(int delta);
    // Esc: ends the text, else leaves the tool; false when there was neither.
    bool escape();
    // Ends a text being typed, before the picture is taken.
    void finishText();
    // The caret's blink: shown, then hidden.
    void blink();
    // The selection is dropped, or a new one is being chosen: the marks of
    // the old one are put away, and redo brings them back with it until the
    // new selection has marks of its own.
    void startOver();
    // The dropped selection, its marks shown again.
    Box bringBack();
    // Asks for any colour with the system's dialog, owned by owner and
    // centred over a box (the selection on the screen); the colour chosen
    // applies as a palette colour does. Quick: the quick palette at the
    // pointer first, whose last item opens the dialog.
    void chooseCustomColour(HWND owner, const RECT& over, bool quick = false);

    // The boxes to repaint since the last call (at most MAX_EDITING_DAMAGE).
    int takeDamage(Box* boxes);
    // Paints the annotation being drawn over the composed area of back.
    void paintDraft(Picture& back, const Box& area) const;
    // Paints the toolbar, its tooltip and the width's bubble over back, within area.
    void paintToolbar(Picture& back, const Box& area) const;

private:
    EditorRequest pressToolbar(int button);
    EditorRequest redo();
    ToolbarLook look() const;
    Box tooltipBox() const;
    // Where the selected mark's handles are drawn.
    int handleBoxes(Box* boxes) const;
    // The frame of a text being typed, and its caret while shown.
    int typingAids(Box* boxes) const;
    const wchar_t* tipText() const;
    // The bubble that shows a width being changed, at the pointer; empty when not shown.
    Box bubbleBox() const;
    // The width as the bubble writes it; its length.
    int widthNumber(wchar_t* number) const;
    void changeWidth(int by, bool joined = false);
    // Made when first needed, to keep the start quick.
    HFONT tipFont() const;

    Box canvas_;
    int dpi_;
    AnnotationList list_;
    Editor editor_;
    AnnotatedPicture annotated_;
    ToolbarPictures pictures_;
    bool picturesLoaded_ = false;
    mutable UniqueFont tipFont_;
    Box selection_{0, 0, 0, 0};
    Box toolbar_{0, 0, 0, 0};
    int hovered_ = -1;
    WheelNotches wheel_;
    Box pending_[MAX_EDITING_DAMAGE];  // repaints found outside takeDamage
    int pendingCount_ = 0;
    Box shownToolbar_{0, 0, 0, 0};
    Box shownTip_{0, 0, 0, 0};
    ToolbarLook shownLook_ = {};
    Box shownHandles_[MAX_HANDLES_SHOWN];
    int shownHandleCount_ = 0;
    bool caretOn_ = true;
    bool bubbleUp_ = false;
    Point bubbleAt_{0, 0};
    Box shownBubble_{0, 0, 0, 0};
    COLORREF customColours_[16] = {};
    Box dropped_{0, 0, 0, 0};  // the dropped selection that had marks
    int droppedCount_ = 0;
};
