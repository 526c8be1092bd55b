#include "base/region_text.h"

bool readNumber(const wchar_t*& text, int& value) {
    bool negative = false;
    if (*text == L'-' || *text == L'+') negative = *text++ == L'-';
    if (*text < L'0' || *text > L'9') return false;
    long long number = 0;
    while (*text >= L'0' && *text <= L'9') {
        number = number * 10 + (*text++ - L'0');
        if (number > 1000000) return false;
    }
    value = static_cast<int>(negative ? -number : number);
    return true;
}

bool readRegion(const wchar_t*& text, Box& region) {
    int values[4];
    for (int i = 0; i < 4; ++i) {
        if (!readNumber(text, values[i])) return false;
        if (i < 3 && *text++ != L',') return false;
    }
    if (values[2] <= 0 || values[3] <= 0) return false;
    region = boxOfSize(values[0], values[1], values[2], values[3]);
    return true;
}

WideText regionText(const Box& region) {
    WideText text;
    text.appendNumber(region.left).append(L",").appendNumber(region.top).append(L",");
    text.appendNumber(region.width()).append(L",").appendNumber(region.height());
    return text;
}
