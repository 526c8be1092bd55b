#include "edit/editor.h"

#include "edit/shape_constraints.h"

namespace {
bool isShape(Tool tool) {
    return tool == Tool::Rectangle || tool == Tool::Ellipse || tool == Tool::Arrow || tool == Tool::Line ||
           tool == Tool::Mosaic;
}
bool isStroke(Tool tool) { return tool == Tool::Pen || tool == Tool::Marker; }
}  // namespace

void Editor::chooseTool(Tool tool) {
    endText();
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
    if (tool_ == Tool::None) return false;
    tool_ = Tool::None;
    return true;
}

void Editor::chooseColour(int index) {
    if (index < 0 || index >= PALETTE_SIZE) return;
    colourIndex_ = index;
    colour_ = PALETTE[index];
    if (typing()) list_.opened().colour = colour_;
}

void Editor::changeWidth(int by) {
    width_ += by;
    if (width_ < MIN_WIDTH) width_ = MIN_WIDTH;
    if (width_ > MAX_WIDTH) width_ = MAX_WIDTH;
    if (typing()) list_.opened().width = width_;
}

bool Editor::open(Tool tool, Point p) {
    Annotation annotation = {};
    annotation.tool = tool;
    annotation.colour = colour_;
    annotation.width = width_;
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
    selection_ = selection;
    anchor_ = p;
    if (!open(tool_, p)) {
        MessageBeep(MB_OK);  // out of memory: the press draws nothing
        return true;
    }
    if (tool_ == Tool::Step) {
        list_.close();
        return true;
    }
    if (tool_ == Tool::Text) text_.start();
    drawing_ = tool_ != Tool::Text;
    if (isStroke(tool_)) grownBy_ = annotationBounds(list_.opened(), list_);
    return true;
}

void Editor::drag(Point p, bool shift) {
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
    const int reach = (tool_ == Tool::Pen ? draft.width : markerWidth(draft.width)) / 2 + 2;
    const Box box = grown(dragBox(segment[0], segment[1]), reach);
    const Box both[2] = {grownBy_, box};
    grownBy_ = unionOf(both, 2);
}

void Editor::release(Point p, bool shift) {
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
    if (drawing_) return false;
    if (typing()) {
        if (text_.undo()) return true;
        endText();  // nothing typed is left: the undo goes on to the marks
    }
    return list_.undo();
}

bool Editor::redo() {
    if (drawing_) return false;
    return typing() ? text_.redo() : list_.redo();
}

void Editor::startOver() {
    drawing_ = false;
    list_.hideAll();
}

int Editor::takeDraftDamage(Box* boxes) {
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
