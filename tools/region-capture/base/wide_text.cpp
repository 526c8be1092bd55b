#include "base/wide_text.h"

#include <stdlib.h>
#include <string.h>
#include <wchar.h>

WideText::WideText(WideText&& other) noexcept
    : data_(other.data_), length_(other.length_), capacity_(other.capacity_), failed_(other.failed_) {
    other.data_ = nullptr;
    other.length_ = other.capacity_ = 0;
}

WideText& WideText::operator=(WideText&& other) noexcept {
    if (this != &other) {
        free(data_);
        data_ = other.data_;
        length_ = other.length_;
        capacity_ = other.capacity_;
        failed_ = other.failed_;
        other.data_ = nullptr;
        other.length_ = other.capacity_ = 0;
    }
    return *this;
}

WideText::~WideText() { free(data_); }

bool WideText::reserve(size_t length) {
    if (length < capacity_) return true;
    size_t capacity = capacity_ ? capacity_ * 2 : 64;
    while (capacity <= length) capacity *= 2;
    auto* grown = static_cast<wchar_t*>(realloc(data_, capacity * sizeof(wchar_t)));
    if (!grown) {
        failed_ = true;
        return false;
    }
    data_ = grown;
    capacity_ = capacity;
    return true;
}

WideText& WideText::append(const wchar_t* text, size_t length) {
    if (!reserve(length_ + length)) return *this;
    memcpy(data_ + length_, text, length * sizeof(wchar_t));
    length_ += length;
    data_[length_] = L'\0';
    return *this;
}

WideText& WideText::append(const wchar_t* text) { return append(text, wcslen(text)); }

WideText& WideText::appendNumber(long long number) {
    wchar_t digits[24];
    int at = 24;
    const bool negative = number < 0;
    unsigned long long rest = negative ? 0ULL - static_cast<unsigned long long>(number) : number;
    do {
        digits[--at] = static_cast<wchar_t>(L'0' + rest % 10);
        rest /= 10;
    } while (rest);
    if (negative) digits[--at] = L'-';
    return append(digits + at, 24 - at);
}

WideText formatText(const wchar_t* pattern, std::initializer_list<const wchar_t*> arguments) {
    WideText result;
    const wchar_t* plain = pattern;
    for (const wchar_t* at = pattern; *at; ++at) {
        if (*at != L'%') continue;
        const wchar_t next = at[1];
        const size_t index = static_cast<size_t>(next - L'1');
        if (next != L'%' && !(next >= L'1' && next <= L'9' && index < arguments.size())) continue;
        result.append(plain, at - plain);
        result.append(next == L'%' ? L"%" : arguments.begin()[index]);
        plain = ++at + 1;
    }
    result.append(plain);
    return result;
}

WideText numberText(long long number) {
    WideText text;
    text.appendNumber(number);
    return text;
}
