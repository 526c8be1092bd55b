#pragma once
#include <windows.h>

#include "win32/owned.h"

struct GdiObjectTraits : NullIsEmpty {
    static bool free(HGDIOBJ object) { return DeleteObject(object) != 0; }
};
using UniqueFont = Owned<HFONT, GdiObjectTraits>;
using UniqueBrush = Owned<HBRUSH, GdiObjectTraits>;
using UniquePen = Owned<HPEN, GdiObjectTraits>;
using UniqueBitmap = Owned<HBITMAP, GdiObjectTraits>;
using UniqueRegion = Owned<HRGN, GdiObjectTraits>;

// A DC made with CreateCompatibleDC.
struct MemoryDcTraits : NullIsEmpty {
    static bool free(HDC dc) { return DeleteDC(dc) != 0; }
};
using UniqueMemoryDc = Owned<HDC, MemoryDcTraits>;

struct IconTraits : NullIsEmpty {
    static bool free(HICON icon) { return DestroyIcon(icon) != 0; }
};
using UniqueIcon = Owned<HICON, IconTraits>;

// A DC from GetDC (or, for the whole window with its frame, GetWindowDC),
// given back with ReleaseDC.
class WindowDc {
public:
    explicit WindowDc(HWND window, bool whole = false)
        : window_(window), dc_(whole ? GetWindowDC(window) : GetDC(window)) {}
    ~WindowDc() {
        if (dc_) ReleaseDC(window_, dc_);
    }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    HDC get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

// Selects an object into a DC for the life of the scope, then puts the
// previous object back.
class ScopedSelect {
public:
    ScopedSelect(HDC dc, HGDIOBJ object) : dc_(dc), previous_(object ? SelectObject(dc, object) : nullptr) {}
    ScopedSelect(const ScopedSelect&) = delete;
    ScopedSelect& operator=(const ScopedSelect&) = delete;
    ~ScopedSelect() {
        if (previous_) SelectObject(dc_, previous_);
    }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// A DC's state (clipping, selected objects, modes) saved for the scope and
// put back as it was at its end.
class SavedDc {
public:
    explicit SavedDc(HDC dc) : dc_(dc), saved_(SaveDC(dc)) {}
    SavedDc(const SavedDc&) = delete;
    SavedDc& operator=(const SavedDc&) = delete;
    ~SavedDc() {
        if (saved_) RestoreDC(dc_, saved_);
    }

private:
    HDC dc_;
    int saved_;
};

// BeginPaint/EndPaint as a scope.
class PaintScope {
public:
    explicit PaintScope(HWND window) : window_(window) { dc_ = BeginPaint(window, &paint_); }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
    ~PaintScope() { EndPaint(window_, &paint_); }
    HDC dc() const { return dc_; }
    const RECT& area() const { return paint_.rcPaint; }

private:
    HWND window_;
    PAINTSTRUCT paint_ = {};
    HDC dc_ = nullptr;
};
