#pragma once

// The toolbar's tooltips, one per button in the toolbar's order, in
// Chinese and in English.
struct EditorText {
    const wchar_t* chinese;
    const wchar_t* english;
};

constexpr EditorText TOOLBAR_TIPS[] = {
    {L"矩形 (R)", L"Rectangle (R)"},
    {L"椭圆 (E)", L"Ellipse (E)"},
    {L"箭头 (A)", L"Arrow (A)"},
    {L"直线 (L)", L"Line (L)"},
    {L"画笔 (P)", L"Pen (P)"},
    {L"荧光笔 (M)", L"Marker (M)"},
    {L"文字 (T)", L"Text (T)"},
    {L"马赛克 (B)", L"Mosaic (B)"},
    {L"序号 (N)", L"Numbered steps (N)"},
    {L"红色", L"Red"},
    {L"黄色", L"Yellow"},
    {L"绿色", L"Green"},
    {L"蓝色", L"Blue"},
    {L"黑色", L"Black"},
    {L"白色", L"White"},
    {L"撤销 (Ctrl+Z)", L"Undo (Ctrl+Z)"},
    {L"重做 (Ctrl+Y)", L"Redo (Ctrl+Y)"},
    {L"长截图：滚动窗口截取全部内容 (S)", L"Long capture: scroll the window and take it all (S)"},
    {L"钉在屏幕上 (F3)", L"Pin to the screen (F3)"},
    {L"保存 (Ctrl+S)", L"Save (Ctrl+S)"},
    {L"复制 (Enter)", L"Copy (Enter)"},
};
