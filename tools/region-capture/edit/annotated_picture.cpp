#include "edit/annotated_picture.h"

#include <string.h>

bool AnnotatedPicture::prepare() {
    if (made_) return true;
    if (!layer_.create(frozen_.width(), frozen_.height())) return false;
    GdiFlush();
    for (int y = 0; y < frozen_.height(); ++y)
        memcpy(layer_.row(y), frozen_.row(y), frozen_.width() * sizeof(unsigned));
    made_ = true;
    return true;
}

void AnnotatedPicture::apply(const Annotation& annotation, const AnnotationList& list) {
    const Box bounds = annotationBounds(annotation, list);
    paintAnnotation(annotation, list, layer_, layer_, bounds);
    const Box both[2] = {touched_, bounds};
    touched_ = unionOf(both, 2);
}

int AnnotatedPicture::update(const AnnotationList& list, Box* changed) {
    if (!made_) return 0;
    const Box canvas{0, 0, layer_.width(), layer_.height()};
    // The records are never changed, only added after the shown ones; when
    // the last one applied is still in its place, the ones before it are too.
    const bool prefixKept = applied_ <= list.count() && (applied_ == 0 || list.at(applied_ - 1).serial == lastSerial_);
    if (prefixKept) {
        if (applied_ == list.count()) return 0;
        const int first = applied_;
        for (; applied_ < list.count(); ++applied_) apply(list.at(applied_), list);
        lastSerial_ = list.at(applied_ - 1).serial;
        if (applied_ - first == 1) {
            const int count = annotationBoxes(list.at(first), list, changed);
            for (int i = 0; i < count; ++i) changed[i] = intersection(changed[i], canvas);
            return count;
        }
        changed[0] = intersection(touched_, canvas);
        return 1;
    }
    // Something shown was taken back: start again from the frozen picture
    // wherever anything was ever drawn, and draw what is shown now.
    const Box redrawn = intersection(touched_, canvas);
    GdiFlush();
    for (int y = redrawn.top; y < redrawn.bottom; ++y)
        memcpy(layer_.row(y) + redrawn.left, frozen_.row(y) + redrawn.left, redrawn.width() * sizeof(unsigned));
    for (applied_ = 0; applied_ < list.count(); ++applied_) apply(list.at(applied_), list);
    lastSerial_ = applied_ ? list.at(applied_ - 1).serial : 0;
    changed[0] = intersection(touched_, canvas);
    return 1;
}
