#pragma once
#include <windows.h>

#include "base/geometry.h"
#include "base/growable_array.h"

// What a drag, a click or typing inside the selection draws.
enum class Tool : unsigned char { None, Rectangle, Ellipse, Arrow, Line, Pen, Marker, Text, Mosaic, Step };

// The mark a record changes, by its index in the list; none for a new mark.
// Kept one above the index, so that a record made as zeros is a new mark.
class ReplacedMark {
public:
    static ReplacedMark at(int index) {
        ReplacedMark mark;
        mark.stored_ = index + 1;
        return mark;
    }
    bool any() const { return stored_ != 0; }
    int index() const { return stored_ - 1; }
    bool is(int index) const { return stored_ == index + 1; }

private:
    int stored_;
};

// One mark on the picture, in canvas coordinates.
struct Annotation {
    Tool tool;
    COLORREF colour;
    int width;      // the chosen width; each tool turns it into its own sizes
    Point from;     // shapes: where the drag began; text and steps: the place
    Point to;       // shapes: where it ended
    int firstPoint;  // pen and marker: their points in the list's point pool
    int pointCount;
    int firstChar;  // text: its UTF-16 units in the list's text pool
    int charCount;
    int number;     // steps: the number in the circle
    unsigned serial;  // unique for the life of the list
    ReplacedMark replaces;  // the mark this record changes; none for a new mark
};

// The annotations on the picture, oldest first, with their history: undo
// hides the newest, redo shows it again, and a new annotation after an undo
// forgets what was undone. Nothing is ever forgotten otherwise, so undo
// reaches back to the first annotation as long as memory lasts.
//
// A mark moved, reshaped, recoloured or removed is never changed in its
// record: a new record replaces it (a removal has no tool), so that each
// change is one step of the same history.
//
// One annotation at a time may be open (being drawn): it lies past the
// visible ones and is not shown by count() until it is closed.
class AnnotationList {
public:
    int count() const { return visible_; }
    const Annotation& at(int index) const { return items_[index]; }
    // A mark being dragged changes in place until the drag ends.
    Annotation& changing(int index) { return items_[index]; }
    Point* changingPoints(const Annotation& annotation) { return &points_[annotation.firstPoint]; }
    // Not replaced by a later shown record, nor a removal itself.
    bool shown(int index) const;
    const Point* points(const Annotation& annotation) const { return &points_[annotation.firstPoint]; }
    const wchar_t* chars(const Annotation& annotation) const { return &chars_[annotation.firstChar]; }
    bool canUndo() const { return visible_ > 0 && !open_; }
    bool canRedo() const { return visible_ < items_.size() && !open_; }
    // The number the next step gets: one more than the highest shown.
    int nextStepNumber() const;

    // Opens a new annotation; false when memory runs out.
    bool open(const Annotation& annotation);
    bool isOpen() const { return open_; }
    Annotation& opened() { return items_[visible_]; }
    const Annotation& opened() const { return items_[visible_]; }
    bool addPoint(Point p);
    // Puts a UTF-16 unit into the open text at a place of its units.
    bool insertChar(int at, wchar_t c);
    bool addChar(wchar_t c) { return insertChar(open_ ? opened().charCount : 0, c); }
    void removeChars(int at, int count);
    // Shows the open annotation; an empty text is dropped instead.
    void close();
    void abandon();

    // Adds changed as the record that replaces the one at index, with its
    // points and characters; false when memory runs out.
    bool replace(int index, const Annotation& changed);

    bool undo();
    bool redo();
    // A new selection starts clean: every annotation is hidden, as if undone.
    void hideAll();

private:
    GrowableArray<Annotation> items_;
    GrowableArray<Point> points_;
    GrowableArray<wchar_t> chars_;
    int visible_ = 0;
    bool open_ = false;
    unsigned nextSerial_ = 1;
};
