#include "edit/overlay_editing.h"

#include "edit/editor_keys.h"
#include "base/resource.h"
#include "base/texts.h"


namespace {
bool sameLook(const ToolbarLook& a, const ToolbarLook& b) {
    return a.tool == b.tool && a.colourIndex == b.colourIndex && a.hovered == b.hovered && a.canUndo == b.canUndo &&
           a.canRedo == b.canRedo && a.dpi == b.dpi;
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

EditorRequest OverlayEditing::press(Point p) {
    if (overToolbar(p)) {
        const int button = toolbarButtonAt(toolbar_, p, dpi_);
        return button >= 0 ? pressToolbar(button) : EditorRequest::Handled;
    }
    if (!toolChosen() || selection_.empty()) return EditorRequest::NotMine;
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
    return EditorRequest::Handled;
}

EditorRequest OverlayEditing::pressToolbar(int button) {
    const ToolbarButton& pressed = TOOLBAR_BUTTONS[button];
    switch (pressed.action) {
    case ToolbarAction::ChooseTool: {
        const Tool tool = static_cast<Tool>(pressed.value);
        // The chosen tool's button again puts the tool down.
        editor_.chooseTool(editor_.tool() == tool ? Tool::None : tool);
        return EditorRequest::Handled;
    }
    case ToolbarAction::ChooseColour: editor_.chooseColour(pressed.value); return EditorRequest::Handled;
    case ToolbarAction::Undo: editor_.undo(); return EditorRequest::Handled;
    case ToolbarAction::Redo: editor_.redo(); return EditorRequest::Handled;
    case ToolbarAction::Pin: finishText(); return EditorRequest::Pin;
    case ToolbarAction::Save: finishText(); return EditorRequest::Save;
    case ToolbarAction::Copy: finishText(); return EditorRequest::Copy;
    }
    return EditorRequest::Handled;
}

void OverlayEditing::move(Point p, bool shift) {
    hovered_ = overToolbar(p) && !editor_.drawing() ? toolbarButtonAt(toolbar_, p, dpi_) : -1;
    editor_.drag(p, shift);
}

void OverlayEditing::release(Point p, bool shift) { editor_.release(p, shift); }

EditorRequest OverlayEditing::key(unsigned virtualKey, bool ctrl, bool shift) {
    if (typing()) {
        if (ctrl && (virtualKey == 'C' || virtualKey == 'S')) {
            finishText();
            return EditorRequest::NotMine;
        }
        if (virtualKey == VK_RETURN) {
            if (shift) editor_.type(L'\n');
            else finishText();
            return EditorRequest::Handled;
        }
        if (virtualKey == VK_BACK) editor_.erase();
        if (ctrl && virtualKey == 'Z') editor_.undo();
        if (virtualKey != VK_F3) return EditorRequest::Handled;  // the letters arrive as characters
        finishText();
    }
    const EditAction action = editActionForKey(virtualKey, ctrl, shift);
    const bool settled = !toolbar_.empty();
    switch (action.command) {
    case EditCommand::ChooseTool:
        if (!settled) return EditorRequest::NotMine;
        editor_.chooseTool(action.tool);
        return EditorRequest::Handled;
    case EditCommand::PickColour: return EditorRequest::PickColour;
    case EditCommand::Pin: return settled ? EditorRequest::Pin : EditorRequest::NotMine;
    case EditCommand::Undo: editor_.undo(); return EditorRequest::Handled;
    case EditCommand::Redo: editor_.redo(); return EditorRequest::Handled;
    default: return EditorRequest::NotMine;
    }
}

bool OverlayEditing::character(wchar_t c) {
    if (typing()) {
        // Enter, Backspace and Esc come as control characters too; their keys did the work.
        if (c >= L' ' || c == L'\t') editor_.type(c);
        return true;
    }
    const EditAction action = editActionForChar(c);
    if (action.command == EditCommand::Thinner) editor_.changeWidth(-1);
    else if (action.command == EditCommand::Wider) editor_.changeWidth(+1);
    else return false;
    return true;
}

void OverlayEditing::wheel(int delta) {
    wheelRest_ += delta;
    const int steps = wheelRest_ / WHEEL_DELTA;
    wheelRest_ -= steps * WHEEL_DELTA;
    editor_.changeWidth(steps);
}

bool OverlayEditing::escape() { return editor_.leaveTool(); }

void OverlayEditing::finishText() { editor_.endText(); }

ToolbarLook OverlayEditing::look() const {
    return ToolbarLook{editor_.tool(), editor_.colourIndex(), hovered_, list_.canUndo() || typing(), list_.canRedo(),
                       dpi_};
}

HFONT OverlayEditing::tipFont() const {
    if (!tipFont_)
        tipFont_.reset(CreateFontW(-scaled(12, dpi_), 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET,
                                   OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Tahoma"));
    return tipFont_.get();
}

const wchar_t* OverlayEditing::tipText() const {
    return texts().toolbarTips[hovered_];
}

Box OverlayEditing::tooltipBox() const {
    if (hovered_ < 0 || toolbar_.empty()) return Box{0, 0, 0, 0};
    const SIZE size = tooltipSize(tipText(), tipFont(), dpi_);
    return tooltipPlacement(toolbarButtonBox(toolbar_, hovered_, dpi_), toolbar_, size.cx, size.cy, canvas_);
}

int OverlayEditing::takeDamage(Box* boxes) {
    int count = editor_.takeDraftDamage(boxes);
    count += annotated_.update(list_, boxes + count);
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
    shownToolbar_ = toolbar_;
    shownTip_ = tip;
    shownLook_ = now;
    return count;
}

void OverlayEditing::paintDraft(Picture& back, const Box& area) const {
    if (const Annotation* draft = editor_.draft()) paintAnnotation(*draft, list_, back, annotated_.picture(), area);
}

void OverlayEditing::paintToolbar(Picture& back, const Box& area) const {
    if (toolbar_.empty()) return;
    ::paintToolbar(back, toolbar_, look(), pictures_, area);
    if (hovered_ >= 0) paintTooltip(back, tooltipBox(), tipText(), tipFont(), area);
}
