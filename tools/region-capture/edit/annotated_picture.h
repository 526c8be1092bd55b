#pragma once
#include "edit/annotation_painting.h"
#include "edit/annotations.h"
#include "base/picture.h"

// The frozen picture with the shown annotations drawn on it: what the
// selection shows, and what a copy or a save takes.
class AnnotatedPicture {
public:
    explicit AnnotatedPicture(const Picture& frozen) : frozen_(frozen) {}
    AnnotatedPicture(const AnnotatedPicture&) = delete;
    AnnotatedPicture& operator=(const AnnotatedPicture&) = delete;

    // The frozen picture itself until there is something to draw.
    const Picture& picture() const { return made_ ? layer_ : frozen_; }
    // Makes the layer to draw on; false when there is no memory for it.
    bool prepare();
    // Brings the picture in line with the list's shown annotations and
    // gives the boxes whose pixels changed (at most 2 * MAX_ANNOTATION_BOXES).
    int update(const AnnotationList& list, Box* changed);
    // Paints the boxes again from the frozen picture and the shown marks,
    // after a mark changed in place; clips the boxes to the picture.
    int redraw(const AnnotationList& list, Box* boxes, int count);

private:
    void apply(const Annotation& annotation, const AnnotationList& list);

    const Picture& frozen_;
    Picture layer_;
    bool made_ = false;
    int applied_ = 0;
    unsigned lastSerial_ = 0;
    Box drawnArea_{0, 0, 0, 0};  // everything ever drawn on the layer
};
