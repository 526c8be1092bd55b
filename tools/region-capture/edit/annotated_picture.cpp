#include "edit/annotated_picture.h"

#include "base/pixel_rows.h"

bool AnnotatedPicture::prepare() {
    if (made_) return true;
    if (!layer_.create(frozen_.width(), frozen_.height())) return false;
    GdiFlush();
    copyBox(layer_, frozen_, Box{0, 0, frozen_.width(), frozen_.height()});
    made_ = true;
    return true;
}

void AnnotatedPicture::apply(const Annotation& annotation, const AnnotationList& list) {
    const Box bounds = annotationBounds(annotation, list);
    paintAnnotation(annotation, list, layer_, layer_, bounds);
    const Box both[2] = {drawnArea_, bounds};
    drawnArea_ = unionOf(both, 2);
}

int AnnotatedPicture::redraw(const AnnotationList& list, Box* boxes, int count) {
    if (!made_) return 0;
    const Box canvas{0, 0, layer_.width(), layer_.height()};
    GdiFlush();
    for (int i = 0; i < count; ++i) {
        const Box box = boxes[i] = intersection(boxes[i], canvas);
        if (box.empty()) continue;
        copyBox(layer_, frozen_, box);
        for (int m = 0; m < list.count(); ++m)
            if (list.shown(m) && !intersection(annotationBounds(list.at(m), list), box).empty())
                paintAnnotation(list.at(m), list, layer_, layer_, box);
        const Box both[2] = {drawnArea_, box};
        drawnArea_ = unionOf(both, 2);
    }
    return count;
}

int AnnotatedPicture::update(const AnnotationList& list, Box* changed) {
    if (!made_) return 0;
    const Box canvas{0, 0, layer_.width(), layer_.height()};
    // The records are never changed, only added after the shown ones; when
    // the last one applied is still in its place, the ones before it are too.
    const bool prefixKept = applied_ <= list.count() && (applied_ == 0 || list.at(applied_ - 1).serial == lastSerial_);
    if (prefixKept && applied_ == list.count()) return 0;
    if (prefixKept && applied_ + 1 == list.count()) {
        // One record more: only its pixels change, and those of the mark it replaces.
        const Annotation& added = list.at(applied_++);
        lastSerial_ = added.serial;
        int count = annotationBoxes(added, list, changed);
        if (added.replaces.any()) {
            count += annotationBoxes(list.at(added.replaces.index()), list, changed + count);
            return redraw(list, changed, count);
        }
        apply(added, list);
        for (int i = 0; i < count; ++i) changed[i] = intersection(changed[i], canvas);
        return count;
    }
    // Something shown was taken back, or several records came: start again
    // from the frozen picture wherever anything was ever drawn.
    const Box redrawn = intersection(drawnArea_, canvas);
    GdiFlush();
    copyBox(layer_, frozen_, redrawn);
    for (applied_ = 0; applied_ < list.count(); ++applied_)
        if (list.shown(applied_)) apply(list.at(applied_), list);
    lastSerial_ = applied_ ? list.at(applied_ - 1).serial : 0;
    changed[0] = intersection(drawnArea_, canvas);
    return 1;
}
