#include "edit/text_editing.h"

namespace {
bool isHigh(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLow(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
}  // namespace

void TextEditing::start() {
    edits_.shrinkTo(0);
    done_ = 0;
    caret_ = 0;
}

int TextEditing::unitsBefore(int at) const {
    return at >= 2 && isLow(chars()[at - 1]) && isHigh(chars()[at - 2]) ? 2 : 1;
}

int TextEditing::unitsAt(int at) const {
    return at + 1 < length() && isHigh(chars()[at]) && isLow(chars()[at + 1]) ? 2 : 1;
}

int TextEditing::lineStart(int at) const {
    while (at > 0 && chars()[at - 1] != L'\n') --at;
    return at;
}

int TextEditing::lineEnd(int at) const {
    while (at < length() && chars()[at] != L'\n') ++at;
    return at;
}

void TextEditing::record(const Edit& edit) {
    // An edit after an undo forgets what was undone.
    edits_.shrinkTo(done_);
    if (edits_.push(edit)) ++done_;
}

bool TextEditing::insert(wchar_t c) {
    if (!list_.isOpen() || !list_.insertChar(caret_, c)) return false;
    // The second half of a pair joins the first in one step.
    if (isLow(c) && done_ == edits_.size() && done_ > 0) {
        Edit& last = edits_[done_ - 1];
        if (last.inserted && last.count == 1 && last.at == caret_ - 1 && isHigh(last.units[0])) {
            last.units[1] = c;
            last.count = 2;
            ++caret_;
            return true;
        }
    }
    record(Edit{caret_, 1, true, {c, 0}});
    ++caret_;
    return true;
}

void TextEditing::erase(int at, int count) {
    Edit edit{at, count, false, {chars()[at], count == 2 ? chars()[at + 1] : L'\0'}};
    list_.removeChars(at, count);
    caret_ = at;
    record(edit);
}

void TextEditing::eraseBefore() {
    if (list_.isOpen() && caret_ > 0) erase(caret_ - unitsBefore(caret_), unitsBefore(caret_));
}

void TextEditing::eraseAfter() {
    if (list_.isOpen() && caret_ < length()) erase(caret_, unitsAt(caret_));
}

// Out of line: copied into its callers it makes the tool larger.
__attribute__((noinline)) void TextEditing::moveCaret(CaretMove move) {
    if (!list_.isOpen()) return;
    const int column = caret_ - lineStart(caret_);
    switch (move) {
    case CaretMove::Left:
        if (caret_ > 0) caret_ -= unitsBefore(caret_);
        return;
    case CaretMove::Right:
        if (caret_ < length()) caret_ += unitsAt(caret_);
        return;
    case CaretMove::Home: caret_ = lineStart(caret_); return;
    case CaretMove::End: caret_ = lineEnd(caret_); return;
    case CaretMove::Up: {
        const int start = lineStart(caret_);
        if (start == 0) return;
        const int above = lineStart(start - 1);
        caret_ = above + column < start - 1 ? above + column : start - 1;
        break;
    }
    case CaretMove::Down: {
        const int end = lineEnd(caret_);
        if (end == length()) return;
        caret_ = end + 1 + column < lineEnd(end + 1) ? end + 1 + column : lineEnd(end + 1);
        break;
    }
    }
    // Never between the halves of a pair.
    if (caret_ > 0 && caret_ < length() && isLow(chars()[caret_]) && isHigh(chars()[caret_ - 1])) --caret_;
}

void TextEditing::apply(const Edit& edit, bool forward) {
    if (edit.inserted == forward) {
        for (int i = 0; i < edit.count; ++i) list_.insertChar(edit.at + i, edit.units[i]);
        caret_ = edit.at + edit.count;
    } else {
        list_.removeChars(edit.at, edit.count);
        caret_ = edit.at;
    }
}

bool TextEditing::undo() {
    if (!list_.isOpen() || done_ == 0) return false;
    apply(edits_[--done_], false);
    return true;
}

bool TextEditing::redo() {
    if (!list_.isOpen() || !canRedo()) return false;
    apply(edits_[done_++], true);
    return true;
}
