#pragma once
#include <stddef.h>

#include <initializer_list>

// A growing UTF-16 text on the C heap, for messages and paths of any length
// (wsprintfW stops at 1024 characters). Out of memory it stays as it was
// and reports failed().
class WideText {
public:
    WideText() = default;
    WideText(WideText&& other) noexcept;
    WideText& operator=(WideText&& other) noexcept;
    WideText(const WideText&) = delete;
    WideText& operator=(const WideText&) = delete;
    ~WideText();

    WideText& append(const wchar_t* text, size_t length);
    WideText& append(const wchar_t* text);
    WideText& appendNumber(long long number);
    // Always a terminated text, empty when nothing was added.
    const wchar_t* text() const { return data_ ? data_ : L""; }
    size_t length() const { return length_; }
    bool failed() const { return failed_; }

private:
    bool reserve(size_t length);

    wchar_t* data_ = nullptr;
    size_t length_ = 0;
    size_t capacity_ = 0;
    bool failed_ = false;
};

// The pattern with %1 … %9 replaced by the arguments ("%%" is one "%").
WideText formatText(const wchar_t* pattern, std::initializer_list<const wchar_t*> arguments);
// A number as decimal text.
WideText numberText(long long number);
