#include "edit/mark_handles.h"

#include "edit/annotation_painting.h"
#include "edit/drawing_tools.h"

// Out of line: copied into its callers it makes the tool larger.
__attribute__((noinline)) int markAt(const AnnotationList& list, Point p) {
    for (int i = list.count() - 1; i >= 0; --i)
        if (list.shown(i) && drawingTool(list.at(i).tool).hits(list.at(i), list, p)) return i;
    return -1;
}

// Out of line: copied into its callers it makes the tool larger.
__attribute__((noinline)) int markHandles(const Annotation& mark, Point* handles) {
    handles[0] = mark.from;
    handles[1] = mark.to;
    handles[2] = Point{mark.from.x, mark.to.y};
    handles[3] = Point{mark.to.x, mark.from.y};
    const Drawn drawn = drawingTool(mark.tool).drawn;
    return drawn == Drawn::Box ? 4 : drawn == Drawn::Segment ? 2 : 0;
}

int handleAt(const Annotation& mark, Point p, int reach) {
    Point handles[MAX_HANDLES];
    const int count = markHandles(mark, handles);
    for (int i = 0; i < count; ++i)
        if (grown(Box{handles[i].x, handles[i].y, handles[i].x + 1, handles[i].y + 1}, reach).contains(p))
            return i;
    return -1;
}

void reshaped(Annotation& mark, const Annotation& original, int handle, Point p) {
    // Handles 0 and 2 carry the start's x, 0 and 3 the start's y.
    mark.from = original.from;
    mark.to = original.to;
    (handle == 0 || handle == 2 ? mark.from : mark.to).x = p.x;
    (handle == 0 || handle == 3 ? mark.from : mark.to).y = p.y;
}
