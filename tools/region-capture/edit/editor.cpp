#include "edit/editor.h"

#include "edit/drawing_tools.h"
#include "edit/mark_handles.h"
#include "edit/shape_constraints.h"

namespace {
// Dragged from one point to another, as boxes, lines and arrows are.
bool isShape(Tool tool) {
    const Drawn drawn = drawingTool(tool).drawn;
    return drawn == Drawn::Box || drawn == Drawn::Segment;
}
bool isStroke(Tool tool) { return drawingTool(tool).drawn == Drawn::Stroke; }
int clampedWidth(int width) { return width < MIN_WIDTH ? MIN_WIDTH : width > MAX_WIDTH ? MAX_WIDTH : width; }
}  // namespace

int paletteIndex(COLORREF colour) {
    for (int i = 0; i < PALETTE_SIZE; ++i)
        if (PALETTE[i] == colour) return i;
    return -1;
}

const Annotation& Editor::shown() const {
    if (selected_ >= 0) return list_.at(selected_);
    chosen_.tool = tool_;
    chosen_.colour = colour_;
    chosen_.width = tool_ == Tool::Text ? textSize_ : width_;
    return chosen_;
}

void Editor::chooseTool(Tool tool) {
    endText();
    selected_ = -1;
    tool_ = tool;
}

bool Editor::leaveTool() {
    if (typing()) {
        endText();
        return true;
    }
    if (drawing_) {
        list_.abandon();
        drawing_ = false;
        return true;
    }
    if (selected_ >= 0 && held_.kind == Hold::Nothing) {
        selected_ = -1;
        return true;
    }
    if (tool_ == Tool::None) return false;
    tool_ = Tool::None;
    return true;
}

void Editor::chooseColour(int index) {
    if (index < 0 || index >= PALETTE_SIZE) return;
    chooseCustomColour(PALETTE[index]);
}

void Editor::chooseCustomColour(COLORREF colour) {
    colour_ = colour & 0xFFFFFF;
    recent_.add(colour_);
    if (typing()) list_.opened().colour = colour_;
    changeMark(colour_, -1);
}

void Editor::changeWidth(int by, bool joined) {
    // A selected mark's width changes, not the tool's: the bubble shows the mark's.
    if (selected_ >= 0) {
        changeMark(CLR_INVALID, clampedWidth(list_.at(selected_).width + by), joined);
        return;
    }
    int& size = tool_ == Tool::Text ? textSize_ : width_;  // as shown()
    size = clampedWidth(size + by);
    if (typing()) list_.opened().width = textSize_;
}

void Editor::changeMark(COLORREF colour, int width, bool joined) {
    if (selected_ < 0 || held_.kind != Hold::Nothing) return;
    Annotation changed = list_.at(selected_);
    if (colour != CLR_INVALID) changed.colour = colour;
    if (width > 0) changed.width = width;
    if (changed.colour == list_.at(selected_).colour && changed.width == list_.at(selected_).width) return;
    // A further notch of the same run takes the place of the run's record:
    // the mark it replaced is changed again, as one step.
    if (joined && runSerial_ == changed.serial) {
        list_.undo();
        selected_ = changed.replaces.index();
    }
    if (list_.replace(selected_, changed)) selected_ = list_.count() - 1;
    runSerial_ = joined ? list_.at(selected_).serial : 0;
}

bool Editor::grab(Point p, const Box& selection, int handleReach) {
    selection_ = selection;
    runSerial_ = 0;
    const int handle = selected_ >= 0 ? handleAt(list_.at(selected_), p, handleReach) : -1;
    if (handle < 0) selected_ = markAt(list_, p);
    if (selected_ < 0) return false;
    held_ = handle >= 0 ? Hold{Hold::Handle, handle} : Hold{Hold::WholeMark, 0};
    grabbed_ = p;
    original_ = list_.at(selected_);
    replacedYet_ = false;
    return true;
}

void Editor::moveHeld(Point p) {
    if (!replacedYet_) {
        if (p.x == grabbed_.x && p.y == grabbed_.y) return;  // a click only selects
        if (!list_.replace(selected_, original_)) return;
        selected_ = list_.count() - 1;
        replacedYet_ = true;
    }
    Annotation& mark = list_.changing(selected_);
    addMarkDamage(mark);  // where it was
    const Point at = clampedInto(p, selection_);
    if (held_.kind == Hold::WholeMark) {
        const int dx = at.x - grabbed_.x, dy = at.y - grabbed_.y;
        mark.from = Point{original_.from.x + dx, original_.from.y + dy};
        mark.to = Point{original_.to.x + dx, original_.to.y + dy};
        Point* points = list_.changingPoints(mark);
        const Point* was = list_.points(original_);
        for (int i = 0; i < mark.pointCount; ++i) points[i] = Point{was[i].x + dx, was[i].y + dy};
    } else {
        reshaped(mark, original_, held_.handle, at);
    }
    addMarkDamage(mark);  // where it is now
}

void Editor::addMarkDamage(const Annotation& mark) {
    Box boxes[MAX_ANNOTATION_BOXES];
    const int count = annotationBoxes(mark, list_, boxes);
    for (int i = 0; i < count; ++i) {
        if (markDamageCount_ == MAX_MARK_BOXES) {
            markDamage_[0] = unionOf(markDamage_, markDamageCount_);
            markDamageCount_ = 1;
        }
        markDamage_[markDamageCount_++] = boxes[i];
    }
}

int Editor::takeMarkDamage(Box* boxes) {
    for (int i = 0; i < markDamageCount_; ++i) boxes[i] = markDamage_[i];
    const int count = markDamageCount_;
    markDamageCount_ = 0;
    return count;
}

bool Editor::removeMark() {
    if (selected_ < 0 || held_.kind != Hold::Nothing) return false;
    Annotation gone = {};
    if (list_.replace(selected_, gone)) selected_ = -1;
    return true;
}

// Out of line: copied into its callers it makes the tool larger.
__attribute__((noinline)) bool Editor::open(Tool tool, Point p) {
    Annotation annotation = {};
    annotation.tool = tool;
    annotation.colour = colour_;
    annotation.width = tool == Tool::Text ? textSize_ : width_;
    annotation.from = p;
    annotation.to = p;
    if (tool == Tool::Step) annotation.number = list_.nextStepNumber();
    if (!list_.open(annotation)) return false;
    if (isStroke(tool) && !list_.addPoint(p)) {
        list_.abandon();
        return false;
    }
    return true;
}

bool Editor::press(Point p, const Box& selection) {
    if (tool_ == Tool::None || !selection.contains(p)) return false;
    endText();
    selected_ = -1;
    selection_ = selection;
    anchor_ = p;
    if (!open(tool_, p)) {
        MessageBeep(MB_OK);  // out of memory: the press draws nothing
        return true;
    }
    // The tool's row says what the press begins: nothing more, a text, or a drag.
    const Drawn drawn = drawingTool(tool_).drawn;
    if (drawn == Drawn::Click) {
        list_.close();
        return true;
    }
    if (drawn == Drawn::Text) text_.start();
    drawing_ = drawn != Drawn::Text;
    if (drawn == Drawn::Stroke) grownBy_ = annotationBounds(list_.opened(), list_);
    return true;
}

void Editor::drag(Point p, bool shift) {
    if (held_.kind != Hold::Nothing) {
        moveHeld(p);
        return;
    }
    if (!drawing_) return;
    Annotation& draft = list_.opened();
    if (isShape(tool_)) {
        draft.to = clampedInto(shift ? constrainedEnd(tool_, anchor_, p) : p, selection_);
        return;
    }
    const Point point = clampedInto(p, selection_);
    const Point& last = list_.points(draft)[draft.pointCount - 1];
    if (point.x == last.x && point.y == last.y) return;
    const Point segment[2] = {last, point};
    if (!list_.addPoint(point)) return;
    // Only the new segment needs painting: the stroke before it is on screen.
    const int reach = markThickness(tool_, draft.width) / 2 + 2;
    const Box box = grown(dragBox(segment[0], segment[1]), reach);
    const Box both[2] = {grownBy_, box};
    grownBy_ = unionOf(both, 2);
}

void Editor::release(Point p, bool shift) {
    if (held_.kind != Hold::Nothing) {
        moveHeld(p);
        held_ = Hold{Hold::Nothing, 0};
        return;
    }
    if (!drawing_) return;
    drag(p, shift);
    drawing_ = false;
    const Annotation& draft = list_.opened();
    // A click with a shape tool draws nothing.
    if (isShape(tool_) && draft.from.x == draft.to.x && draft.from.y == draft.to.y) {
        list_.abandon();
        return;
    }
    list_.close();
}

void Editor::type(wchar_t c) {
    if (!typing()) return;
    if (!text_.insert(c)) MessageBeep(MB_OK);
}

void Editor::endText() {
    if (typing()) list_.close();
}

bool Editor::undo() {
    if (drawing()) return false;
    selected_ = -1;
    if (typing()) {
        if (text_.undo()) return true;
        // At the text's start one more undo takes the whole text away as one
        // step, as typed, so that redo brings it back; earlier marks stay.
        while (text_.redo()) {
        }
        const int before = list_.count();
        endText();
        return list_.count() > before && list_.undo();
    }
    return list_.undo();
}

bool Editor::redo() {
    if (drawing()) return false;
    selected_ = -1;
    return typing() ? text_.redo() : list_.redo();
}

void Editor::startOver() {
    drawing_ = false;
    held_ = Hold{Hold::Nothing, 0};
    selected_ = -1;
    list_.hideAll();
}

// Out of line: copied into its callers it makes the tool larger.
__attribute__((noinline)) int Editor::takeDraftDamage(Box* boxes) {
    int count = 0;
    const Annotation* current = draft();
    if (current && isStroke(current->tool) && shownCount_ == 1 && shownSerial_ == current->serial) {
        // A stroke only grows: the old part stays as it is.
        boxes[count++] = grownBy_;
        shown_[0] = annotationBounds(*current, list_);
        grownBy_ = Box{0, 0, 0, 0};
        return count;
    }
    for (int i = 0; i < shownCount_; ++i) boxes[count++] = shown_[i];
    shownCount_ = current ? annotationBoxes(*current, list_, shown_) : 0;
    shownSerial_ = current ? current->serial : 0;
    for (int i = 0; i < shownCount_; ++i) boxes[count++] = shown_[i];
    grownBy_ = Box{0, 0, 0, 0};
    return count;
}
