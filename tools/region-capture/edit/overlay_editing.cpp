#include "edit/overlay_editing.h"

#include <string.h>

#include "base/rect_conversion.h"

#include "edit/editor_keys.h"
#include "base/resource.h"
#include "base/texts.h"
#include "edit/colour_dialog.h"
#include "edit/mark_handles.h"
#include "edit/size_bubble.h"


namespace {
bool sameLook(const ToolbarLook& a, const ToolbarLook& b) {
    return a.tool == b.tool && a.hovered == b.hovered && a.canUndo == b.canUndo &&
           a.canRedo == b.canRedo && a.dpi == b.dpi && a.colour == b.colour && a.width == b.width;
}
}  // namespace

OverlayEditing::OverlayEditing(const Picture& frozen, const Box& canvas, int dpi)
    : canvas_(canvas),
      dpi_(dpi),
      editor_(list_),
      annotated_(frozen) {}

void OverlayEditing::follow(const Box& selection, bool settled) {
    selection_ = selection;
    toolbar_ = settled ? toolbarPlacement(selection, canvas_, dpi_) : Box{0, 0, 0, 0};
    if (settled && !picturesLoaded_) picturesLoaded_ = pictures_.load(IDB_TOOLBAR);
    if (!settled) hovered_ = -1;
}

// Out of line: copied into its callers it makes the tool larger.
__attribute__((noinline)) EditorRequest OverlayEditing::press(Point p) {
    bubbleUp_ = false;
    if (overToolbar(p)) {
        const int button = toolbarButtonAt(toolbar_, p, dpi_);
        return button >= 0 ? pressToolbar(button) : EditorRequest::Handled;
    }
    if (selection_.empty()) return EditorRequest::NotMine;
    // Without a tool a press on a mark takes hold of it; elsewhere it moves the selection.
    if (!toolChosen())
        return selection_.contains(p) && editor_.grab(p, selection_, scaled(HANDLE_REACH, dpi_)) ? EditorRequest::Handled
                                                                                                 : EditorRequest::NotMine;
    // With a tool, presses outside the selection do nothing: Esc leaves the tool first.
    if (!selection_.contains(p)) {
        editor_.endText();
        return EditorRequest::Handled;
    }
    if (!annotated_.prepare()) {
        MessageBeep(MB_ICONWARNING);  // no memory for the drawing layer
        return EditorRequest::Handled;
    }
    editor_.press(p, selection_);
    dropped_ = Box{0, 0, 0, 0};  // the new selection's own marks begin: the old ones are gone
    return EditorRequest::Handled;
}

EditorRequest OverlayEditing::redo() {
    // After a dropped selection redo brings it back with its marks, in
    // place of whatever has been chosen since.
    if (dropped_.empty() || editor_.typing()) {
        editor_.redo();
        return EditorRequest::Handled;
    }
    return EditorRequest::BringBack;
}

Box OverlayEditing::bringBack() {
    while (list_.count() < droppedCount_ && list_.redo()) {
    }
    const Box box = dropped_;
    dropped_ = Box{0, 0, 0, 0};
    return box;
}

// Out of line: copied into its callers it makes the tool larger.
__attribute__((noinline)) EditorRequest OverlayEditing::pressToolbar(int button) {
    const ToolbarButton& pressed = TOOLBAR_BUTTONS[button];
    switch (pressed.action) {
    case ToolbarAction::ChooseTool: {
        const Tool tool = static_cast<Tool>(pressed.value);
        // The chosen tool's button again puts the tool down.
        editor_.chooseTool(editor_.tool() == tool ? Tool::None : tool);
        return EditorRequest::Handled;
    }
    case ToolbarAction::ChooseColour: editor_.chooseColour(pressed.value); return EditorRequest::Handled;
    case ToolbarAction::CustomColour: return EditorRequest::CustomColour;
    case ToolbarAction::Undo: editor_.undo(); return EditorRequest::Handled;
    case ToolbarAction::Redo: return redo();
    case ToolbarAction::LongCapture: finishText(); return EditorRequest::LongCapture;
    case ToolbarAction::Pin: finishText(); return EditorRequest::Pin;
    case ToolbarAction::Save: finishText(); return EditorRequest::Save;
    case ToolbarAction::Copy: finishText(); return EditorRequest::Copy;
    case ToolbarAction::Close: return EditorRequest::Close;
    }
    return EditorRequest::Handled;
}

// Out of line: copied into its callers it makes the tool larger.
__attribute__((noinline)) void OverlayEditing::move(Point p, bool shift) {
    // The bubble goes once the pointer moves on, to draw.
    const int away = scaled(8, dpi_);
    // With it the wheel's run of notches ends.
    if (p.x < bubbleAt_.x - away || p.x > bubbleAt_.x + away || p.y < bubbleAt_.y - away || p.y > bubbleAt_.y + away) {
        bubbleUp_ = false;
        editor_.endRun();
    }
    hovered_ = overToolbar(p) && !editor_.drawing() ? toolbarButtonAt(toolbar_, p, dpi_) : -1;
    editor_.drag(p, shift);
}

void OverlayEditing::release(Point p, bool shift) { editor_.release(p, shift); }

// Out of line: copied into its callers it makes the tool larger.
__attribute__((noinline)) EditorRequest OverlayEditing::key(unsigned virtualKey, bool ctrl, bool shift) {
    if (typing()) {
        const TypingAction typed = typingActionForKey(virtualKey, ctrl, shift);
        switch (typed.command) {
        case EditCommand::EndAndPass: finishText(); return EditorRequest::NotMine;
        case EditCommand::Pass: return EditorRequest::NotMine;
        case EditCommand::EndText: finishText(); return EditorRequest::Handled;
        case EditCommand::NewLine: editor_.type(L'\n'); return EditorRequest::Handled;
        default: break;
        }
        caretOn_ = true;  // the caret shows at once where it goes
        TextEditing& text = editor_.text();
        switch (typed.command) {
        case EditCommand::EraseBefore: text.eraseBefore(); break;
        case EditCommand::EraseAfter: text.eraseAfter(); break;
        case EditCommand::MoveCaret: text.moveCaret(typed.caret); break;
        case EditCommand::Undo: editor_.undo(); break;
        case EditCommand::Redo: editor_.redo(); break;
        default: break;
        }
        if (typed.command != EditCommand::Pin) return EditorRequest::Handled;  // the letters arrive as characters
        finishText();
    }
    const EditAction action = editActionForKey(virtualKey, ctrl, shift);
    const bool settled = !toolbar_.empty();
    switch (action.command) {
    case EditCommand::ChooseTool:
        if (!settled) return EditorRequest::NotMine;
        editor_.chooseTool(action.tool);
        return EditorRequest::Handled;
    // While choosing it copies the pixel under the magnifier and ends; with a
    // selection it opens the quick palette at the pointer, so that a stray C
    // loses no marks.
    case EditCommand::PickColour: return settled ? EditorRequest::QuickColour : EditorRequest::PickColour;
    case EditCommand::CustomColour: return settled ? EditorRequest::CustomColour : EditorRequest::NotMine;
    case EditCommand::Pin: return settled ? EditorRequest::Pin : EditorRequest::NotMine;
    case EditCommand::Undo: editor_.undo(); return EditorRequest::Handled;
    case EditCommand::Redo: return redo();
    case EditCommand::RemoveMark: return editor_.removeMark() ? EditorRequest::Handled : EditorRequest::NotMine;
    default: return EditorRequest::NotMine;
    }
}

bool OverlayEditing::character(wchar_t c) {
    if (typing()) {
        caretOn_ = true;
        // Enter, Backspace and Esc come as control characters too; their keys did the work.
        if (c >= L' ' || c == L'\t') editor_.type(c);
        return true;
    }
    const EditAction action = editActionForChar(c);
    if (action.command == EditCommand::Thinner) changeWidth(-1);
    else if (action.command == EditCommand::Wider) changeWidth(+1);
    else return false;
    return true;
}

void OverlayEditing::changeWidth(int by, bool joined) {
    editor_.changeWidth(by, joined);
    bubbleUp_ = true;
    // Where the pointer is now, whether or not a move has told: the canvas
    // starts at the virtual screen's top-left.
    POINT cursor = {0, 0};
    GetCursorPos(&cursor);
    bubbleAt_ = clampedInto(Point{cursor.x - GetSystemMetrics(SM_XVIRTUALSCREEN), cursor.y - GetSystemMetrics(SM_YVIRTUALSCREEN)},
                            canvas_);
}

void OverlayEditing::chooseCustomColour(HWND owner, const RECT& over, bool quick) {
    COLORREF colour = quick ? askQuickColour(owner, editor_.recent(), dpi_) : QUICK_ANY_COLOUR;
    if (colour == QUICK_ANY_COLOUR) {
        colour = editor_.colour();
        if (!askColour(owner, over, colour, customColours_)) return;
    }
    if (colour != CLR_INVALID) editor_.chooseCustomColour(colour);
}

void OverlayEditing::wheel(int delta) {
    if (const int steps = wheel_.add(delta)) changeWidth(steps, true);
}

bool OverlayEditing::escape() { return editor_.leaveTool(); }

void OverlayEditing::finishText() { editor_.endText(); }

void OverlayEditing::blink() { caretOn_ = !caretOn_; }

int OverlayEditing::typingAids(Box* boxes) const {
    if (!typing()) return 0;
    const Annotation& text = *editor_.draft();
    boxes[0] = grown(annotationBounds(text, list_), TEXT_FRAME_GAP + 1);
    if (!caretOn_) return 1;
    boxes[1] = textCaretBox(text, list_, editor_.text().caret(), scaled(2, dpi_));
    return 2;
}

void OverlayEditing::startOver() {
    finishText();
    // A selection with marks is kept for redo until a new one gets marks of its own.
    if (list_.count()) {
        dropped_ = selection_;
        droppedCount_ = list_.count();
    }
    editor_.startOver();
}

ToolbarLook OverlayEditing::look() const {
    const Annotation& shown = editor_.shown();
    return ToolbarLook{editor_.tool(), hovered_, list_.canUndo() || typing(), editor_.canRedo(), dpi_, shown.colour,
                       shown.width};
}

HFONT OverlayEditing::tipFont() const {
    if (!tipFont_)
        tipFont_ = fontOfHeight(scaled(12, dpi_), FW_NORMAL);
    return tipFont_.get();
}

const wchar_t* OverlayEditing::tipText() const {
    return texts().toolbarTips[toolbarTip(hovered_)];
}

Box OverlayEditing::tooltipBox() const {
    if (hovered_ < 0 || toolbar_.empty()) return Box{0, 0, 0, 0};
    const SIZE size = textSize(tipText(), tipFont());
    const int padding = scaled(6, dpi_);
    return tooltipPlacement(toolbarButtonBox(toolbar_, hovered_, dpi_), toolbar_, size.cx + 2 * padding,
                            size.cy + padding, canvas_);
}

int OverlayEditing::widthNumber(wchar_t* number) const { return wsprintfW(number, L"%d", editor_.shownWidth()); }

// Out of line: copied into its callers it makes the tool larger.
__attribute__((noinline)) Box OverlayEditing::bubbleBox() const {
    if (!bubbleUp_) return Box{0, 0, 0, 0};
    wchar_t number[12];
    widthNumber(number);
    const Annotation& shown = editor_.shown();
    return sizeBubbleBox(bubbleAt_, markThickness(shown.tool, shown.width), textSize(number, tipFont()), dpi_, canvas_);
}

int OverlayEditing::handleBoxes(Box* boxes) const {
    const int selected = editor_.selectedMark();
    if (selected < 0 || selected >= list_.count()) return 0;
    Point handles[MAX_HANDLES];
    int count = markHandles(list_.at(selected), handles);
    // A mark without handles shows its bounds' corners.
    if (!count) {
        Annotation corners = list_.at(selected);
        const Box bounds = annotationBounds(corners, list_);
        corners.from = Point{bounds.left, bounds.top};
        corners.to = Point{bounds.right - 1, bounds.bottom - 1};
        corners.tool = Tool::Rectangle;
        count = markHandles(corners, handles);
    }
    const int size = scaled(HANDLE_SIZE, dpi_);
    for (int i = 0; i < count; ++i) boxes[i] = boxOfSize(handles[i].x - size / 2, handles[i].y - size / 2, size, size);
    return count;
}

int OverlayEditing::takeDamage(Box* boxes) {
    int count = editor_.takeDraftDamage(boxes);
    count += annotated_.update(list_, boxes + count);
    const int moved = editor_.takeMarkDamage(boxes + count);
    count += annotated_.redraw(list_, boxes + count, moved);
    Box handles[MAX_HANDLES_SHOWN];
    int handleCount = handleBoxes(handles);
    handleCount += typingAids(handles + handleCount);
    if (handleCount != shownHandleCount_ || memcmp(handles, shownHandles_, handleCount * sizeof(Box))) {
        for (int i = 0; i < shownHandleCount_; ++i) boxes[count++] = shownHandles_[i];
        for (int i = 0; i < handleCount; ++i) boxes[count++] = shownHandles_[i] = handles[i];
        shownHandleCount_ = handleCount;
    }
    const ToolbarLook now = look();
    const Box tip = tooltipBox();
    const bool lookChanged = !sameLook(now, shownLook_);
    if (toolbar_ != shownToolbar_ || lookChanged) {
        boxes[count++] = shownToolbar_;
        boxes[count++] = toolbar_;
    }
    if (tip != shownTip_ || lookChanged) {
        boxes[count++] = shownTip_;
        boxes[count++] = tip;
    }
    const Box bubble = bubbleBox();
    if (bubble != shownBubble_ || lookChanged) {
        boxes[count++] = shownBubble_;
        boxes[count++] = bubble;
    }
    shownBubble_ = bubble;
    shownToolbar_ = toolbar_;
    shownTip_ = tip;
    shownLook_ = now;
    return count;
}

void OverlayEditing::paintDraft(Picture& back, const Box& area) const {
    if (const Annotation* draft = editor_.draft()) {
        paintAnnotation(*draft, list_, back, annotated_.picture(), intersection(area, selection_));
        // Outside the selection it shows dimmed, as it will once drawn into the picture.
        Annotation dimmed = *draft;
        dimmed.colour = (draft->colour >> 1) & 0x7F7F7F;
        const Box& s = selection_;
        const Box outside[4] = {{area.left, area.top, area.right, s.top},
                                {area.left, s.bottom, area.right, area.bottom},
                                {area.left, s.top, s.left, s.bottom},
                                {s.right, s.top, area.right, s.bottom}};
        for (const Box& part : outside)
            if (!intersection(part, area).empty())
                paintAnnotation(dimmed, list_, back, annotated_.picture(), intersection(part, area));
    }
    Box aids[2];
    const int aidCount = typingAids(aids);
    if (aidCount) {
        // The text's frame, dark inside a light rim, and the caret in the text's colour.
        // The back buffer is composed again before it is shown anywhere, so
        // painting past area does no harm.
        RECT rect = rectOf(aids[0]);
        FrameRect(back.dc(), &rect, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        rect = rectOf(grown(aids[0], -1));
        FrameRect(back.dc(), &rect, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        if (aidCount > 1) {
            UniqueBrush ink(CreateSolidBrush(editor_.draft()->colour));
            const RECT rect = rectOf(intersection(aids[1], area));
            FillRect(back.dc(), &rect, ink.get());
        }
    }
    // The selected mark's handles: white squares with a dark rim, seen on any colour.
    Box handles[MAX_HANDLES];
    const int count = handleBoxes(handles);
    for (int i = 0; i < count; ++i) {
        RECT rect = rectOf(intersection(handles[i], area));
        FillRect(back.dc(), &rect, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        rect = rectOf(intersection(grown(handles[i], -1), area));
        FillRect(back.dc(), &rect, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
}

void OverlayEditing::paintToolbar(Picture& back, const Box& area) const {
    if (!toolbar_.empty()) {
        ::paintToolbar(back, toolbar_, look(), pictures_, area);
        if (hovered_ >= 0) paintTooltip(back, tooltipBox(), tipText(), tipFont(), area);
    }
    const Box bubble = bubbleBox();
    if (bubble.empty() || intersection(bubble, area).empty()) return;
    wchar_t number[12];
    widthNumber(number);
    const Annotation& shown = editor_.shown();
    paintSizeBubble(back, bubble, markThickness(shown.tool, shown.width), shown.colour, number,
                    tipFont(), dpi_, area);
}
