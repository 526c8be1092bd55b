#include "capture/scene.h"

namespace {

// How far the grips reach out from the selection's edge.
int gripReach(int dpi) { return 1 + scaled(GRIP_SIZE, dpi) / 2; }

bool sameSize(TextSize a, TextSize b) { return a.width == b.width && a.lineHeight == b.lineHeight; }

// The selection shown undimmed; without one, nothing at the other scene's selection.
Box undimmed(const Scene& scene, const Scene& other) {
    const Box& box = scene.hasSelection ? scene.selection : other.selection;
    return scene.hasSelection ? box : Box{box.left, box.top, box.left, box.top};
}

}  // namespace

void gripBoxes(const Box& box, int dpi, Box* grips) {
    const int size = scaled(GRIP_SIZE, dpi), half = size / 2;
    const int midX = (box.left + box.right) / 2, midY = (box.top + box.bottom) / 2;
    const Point centres[GRIP_COUNT] = {{box.left - 1, box.top - 1}, {midX, box.top - 1},     {box.right, box.top - 1},
                                       {box.right, midY},           {box.right, box.bottom}, {midX, box.bottom},
                                       {box.left - 1, box.bottom},  {box.left - 1, midY}};
    for (int i = 0; i < GRIP_COUNT; ++i) grips[i] = boxOfSize(centres[i].x - half, centres[i].y - half, size, size);
}

Box readoutBox(const Box& selection, const Box& canvas, int dpi) {
    const int width = scaled(READOUT_WIDTH, dpi), height = scaled(READOUT_HEIGHT, dpi);
    const int clearance = gripReach(dpi) + scaled(2, dpi);
    int top = selection.top - clearance - height;
    if (top < canvas.top) top = selection.bottom + clearance;
    if (top + height > canvas.bottom) top = selection.top + clearance;
    int left = selection.left;
    if (left + width > canvas.right) left = canvas.right - width;
    if (left < canvas.left) left = canvas.left;
    return boxOfSize(left, top, width, height);
}

int decorationsOf(const Scene& scene, Box* boxes) {
    int count = 0;
    if (scene.hasSelection) {
        // The border lies just outside the selection; the grips reach as far inside as outside.
        const int reach = scene.showGrips ? gripReach(scene.selectionDpi) : 1;
        outlineStrips(grown(scene.selection, reach), scene.showGrips ? 2 * reach : 1, boxes + count);
        count += OUTLINE_STRIPS;
        boxes[count++] = readoutBox(scene.selection, scene.canvas, scene.selectionDpi);
    }
    if (scene.showHover) {
        outlineStrips(scene.hover, scaled(HOVER_LINE, scene.pointerDpi), boxes + count);
        count += OUTLINE_STRIPS;
    }
    if (scene.showPointerAids) {
        boxes[count++] = Box{scene.canvas.left, scene.pointer.y, scene.canvas.right, scene.pointer.y + 1};
        boxes[count++] = Box{scene.pointer.x, scene.canvas.top, scene.pointer.x + 1, scene.canvas.bottom};
        boxes[count++] = magnifierLayout(scene.pointer, scene.canvas, scene.pointerDpi, scene.colourText).box;
    }
    for (int i = 0; i < count; ++i) boxes[i] = intersection(boxes[i], scene.canvas);
    return count;
}

// Kept out of line: copied into its callers it makes the tool larger.
__attribute__((noinline)) int sceneChanges(const Scene& shown, const Scene& next, Box* boxes) {
    int count = decorationsOf(shown, boxes);
    count += decorationsOf(next, boxes + count);
    if (!shown.hasSelection && !next.hasSelection) return count;
    // Each side's strip between its old and its new edge, across both boxes:
    // together they hold every pixel in one selection and not in the other.
    const Box a = undimmed(shown, next), b = undimmed(next, shown);
    const int left = smaller(a.left, b.left), top = smaller(a.top, b.top);
    const int right = larger(a.right, b.right), bottom = larger(a.bottom, b.bottom);
    boxes[count++] = Box{left, top, right, larger(a.top, b.top)};
    boxes[count++] = Box{left, smaller(a.bottom, b.bottom), right, bottom};
    boxes[count++] = Box{left, top, larger(a.left, b.left), bottom};
    boxes[count++] = Box{smaller(a.right, b.right), top, right, bottom};
    return count;
}

bool sameLook(const Scene& a, const Scene& b) {
    if (a.canvas != b.canvas || a.hasSelection != b.hasSelection || a.showHover != b.showHover ||
        a.showPointerAids != b.showPointerAids)
        return false;
    if (a.hasSelection && (a.selection != b.selection || a.showGrips != b.showGrips || a.selectionDpi != b.selectionDpi))
        return false;
    if (a.showHover && (a.hover != b.hover || a.pointerDpi != b.pointerDpi)) return false;
    if (a.showPointerAids && (a.pointer.x != b.pointer.x || a.pointer.y != b.pointer.y ||
                              a.pointerDpi != b.pointerDpi || !sameSize(a.colourText, b.colourText)))
        return false;
    return true;
}

// Kept out of line: copied into its callers it makes the tool larger.
__attribute__((noinline)) bool ScreenBatch::join(const Box& box) {
    const Box joined{smaller(bounds.left, box.left), smaller(bounds.top, box.top), larger(bounds.right, box.right),
                     larger(bounds.bottom, box.bottom)};
    const int added = box.width() * box.height();
    if (area && joined.width() * joined.height() > 2 * (area + added) + 4096) return false;
    bounds = area ? joined : box;
    area += added;
    return true;
}

int screenBatches(const Box* parts, int count, int* batchOf) {
    ScreenBatch batches[MAX_SCREEN_PARTS];
    int batchCount = 0;
    for (int i = 0; i < count; ++i) {
        int batch = 0;
        while (batch < batchCount && !batches[batch].join(parts[i])) ++batch;
        if (batch == batchCount) {
            batches[batchCount] = ScreenBatch{};
            batches[batchCount++].join(parts[i]);
        }
        batchOf[i] = batch;
    }
    return batchCount;
}
