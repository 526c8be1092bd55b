#pragma once
#include "edit/annotations.h"

enum class CaretMove { Left, Right, Home, End, Up, Down };

// The text being typed, the list's open annotation: where the caret stands
// and the edits made, each one undo step while the text is open.
class TextEditing {
public:
    explicit TextEditing(AnnotationList& list) : list_(list) {}
    TextEditing(const TextEditing&) = delete;
    TextEditing& operator=(const TextEditing&) = delete;

    // A new text: the caret at its start and no edits yet.
    void start();
    int caret() const { return caret_; }
    bool insert(wchar_t c);
    // Backspace and Delete: one character, both halves of a surrogate pair at once.
    void eraseBefore();
    void eraseAfter();
    void moveCaret(CaretMove move);
    bool canRedo() const { return done_ < edits_.size(); }
    bool undo();
    bool redo();

private:
    struct Edit {
        int at;
        int count;  // 1, or 2 for a surrogate pair
        bool inserted;
        wchar_t units[2];
    };
    const wchar_t* chars() const { return list_.chars(list_.opened()); }
    int length() const { return list_.opened().charCount; }
    // How many units the character before (or at) a place takes.
    int unitsBefore(int at) const;
    int unitsAt(int at) const;
    int lineStart(int at) const;
    int lineEnd(int at) const;
    void erase(int at, int count);
    void record(const Edit& edit);
    void apply(const Edit& edit, bool forward);

    AnnotationList& list_;
    GrowableArray<Edit> edits_;
    int done_ = 0;
    int caret_ = 0;
};
