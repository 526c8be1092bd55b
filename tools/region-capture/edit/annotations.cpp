#include "edit/annotations.h"

int AnnotationList::nextStepNumber() const {
    int highest = 0;
    for (int i = 0; i < visible_; ++i)
        if (items_[i].tool == Tool::Step && items_[i].number > highest && shown(i)) highest = items_[i].number;
    return highest + 1;
}

bool AnnotationList::shown(int index) const {
    if (items_[index].tool == Tool::None) return false;
    for (int later = index + 1; later < visible_; ++later)
        if (items_[later].replaces.is(index)) return false;
    return true;
}

bool AnnotationList::replace(int index, const Annotation& changed) {
    const Annotation old = items_[index];
    Annotation record = changed;
    record.replaces = ReplacedMark::at(index);
    if (!open(record)) return false;
    if (changed.tool != Tool::None) {
        for (int i = 0; i < old.pointCount; ++i) {
            const Point p = points_[old.firstPoint + i];  // read before a push may move the pool
            if (!addPoint(p)) return abandon(), false;
        }
        for (int i = 0; i < old.charCount; ++i) {
            const wchar_t c = chars_[old.firstChar + i];
            if (!addChar(c)) return abandon(), false;
        }
    }
    open_ = false;
    ++visible_;
    return true;
}

bool AnnotationList::open(const Annotation& annotation) {
    if (open_) abandon();
    // What was undone is forgotten, with its points and characters.
    items_.shrinkTo(visible_);
    const int pointEnd = visible_ ? items_[visible_ - 1].firstPoint + items_[visible_ - 1].pointCount : 0;
    const int charEnd = visible_ ? items_[visible_ - 1].firstChar + items_[visible_ - 1].charCount : 0;
    points_.shrinkTo(pointEnd);
    chars_.shrinkTo(charEnd);
    Annotation opened = annotation;
    opened.firstPoint = pointEnd;
    opened.pointCount = 0;
    opened.firstChar = charEnd;
    opened.charCount = 0;
    opened.serial = nextSerial_++;
    if (!items_.push(opened)) return false;
    open_ = true;
    return true;
}

bool AnnotationList::addPoint(Point p) {
    if (!open_ || !points_.push(p)) return false;
    ++opened().pointCount;
    return true;
}

bool AnnotationList::insertChar(int at, wchar_t c) {
    if (!open_ || !chars_.push(c)) return false;
    Annotation& text = opened();
    for (int i = text.firstChar + text.charCount; i > text.firstChar + at; --i) chars_[i] = chars_[i - 1];
    chars_[text.firstChar + at] = c;
    ++text.charCount;
    return true;
}

void AnnotationList::removeChars(int at, int count) {
    if (!open_) return;
    Annotation& text = opened();
    for (int i = text.firstChar + at; i + count < text.firstChar + text.charCount; ++i) chars_[i] = chars_[i + count];
    text.charCount -= count;
    chars_.shrinkTo(text.firstChar + text.charCount);
}

void AnnotationList::close() {
    if (!open_) return;
    if (opened().tool == Tool::Text && opened().charCount == 0) {
        abandon();
        return;
    }
    open_ = false;
    ++visible_;
}

void AnnotationList::abandon() {
    if (!open_) return;
    points_.shrinkTo(opened().firstPoint);
    chars_.shrinkTo(opened().firstChar);
    items_.shrinkTo(visible_);
    open_ = false;
}

bool AnnotationList::undo() {
    if (!canUndo()) return false;
    --visible_;
    return true;
}

bool AnnotationList::redo() {
    if (!canRedo()) return false;
    ++visible_;
    return true;
}

void AnnotationList::hideAll() {
    abandon();
    visible_ = 0;
}
