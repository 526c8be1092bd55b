#include "base/texts.h"

namespace {

// English, kept as UTF-8 (half the bytes of UTF-16 for Latin letters), in
// the order of Texts, each text ended by \1. english() widens them once.
constexpr char ENGLISH_UTF8[] =
    u8"Region capture\1"
    u8"Usage: region-capture [--out FILE] [--region X,Y,W,H] [--scroll] [--delay SECONDS] [--quality N] [--last] [--no-history] [--help]\n"
    u8"\n"
    u8"Drag a rectangle, or click a window (with Ctrl: a control). Then:\n"
    u8"  Enter, a double-click or Ctrl+C: copy it to the clipboard\n"
    u8"  Ctrl+S: save it as a picture\n"
    u8"  Arrows: move it by a pixel; Shift+arrows: resize it\n"
    u8"  R E A L P M T B N: rectangle, ellipse, arrow, line, pen, marker, text, mosaic, numbered steps\n"
    u8"    (Shift: square, round, 45 degrees; wheel or [ ]: width; Shift+C: any colour; Ctrl+Z, Ctrl+Y: undo, redo)\n"
    u8"  F3: pin it to the screen; C: copy the colour under the pointer as #RRGGBB\n"
    u8"  S: long capture: scroll the window under it and take all of it (Esc or a click stops)\n"
    u8"  H: the last capture's region again; again: the one before\n"
    u8"  Esc: leave the tool; then drop the selection, or quit (also a right-click)\n"
    u8"\n"
    u8"--out FILE: save to FILE instead of copying. The extension chooses the format:\n"
    u8"    .png, .jpg or .jpeg, .bmp; any other name, and device names (NUL, CON, COM1 ...), are refused.\n"
    u8"--region X,Y,W,H: the rectangle in screen pixels. It must lie wholly on the screen:\n"
    u8"    a region partly outside is refused, never clipped.\n"
    u8"    With both --out and --region nothing is shown: the region is saved and the tool exits.\n"
    u8"--scroll: with --out and --region, a long capture of what scrolls under the region.\n"
    u8"--delay SECONDS: wait that long (0 to 3600) before the screen is taken.\n"
    u8"--quality N: JPEG quality from 1 to 100, 90 when not given.\n"
    u8"--last: with --out, save the newest capture of the history again.\n"
    u8"--no-history: keep nothing of this capture in the history (%LOCALAPPDATA%\\Zelvik\\history).\n"
    u8"--help: this text.\n"
    u8"\n"
    u8"Errors go to standard error when there is one (or a console), otherwise to a message box;\n"
    u8"with --out no message box is ever shown.\n"
    u8"\n"
    u8"Exit codes:\n"
    u8"  0  copied, saved or pinned, or a colour copied\n"
    u8"  1  cancelled\n"
    u8"  2  command line not understood\n"
    u8"  3  the region is not wholly on the screen\n"
    u8"  4  file name refused: a device, or not .png, .jpg, .jpeg or .bmp\n"
    u8"  5  the file could not be written (an existing file is left as it was)\n"
    u8"  6  another copy is already choosing a region; it was brought to the front\n"
    u8"  7  could not start: the screen could not be taken or no window could be made\n"
    u8"  8  a long capture that is not the whole content\1"
    u8"The command line was not understood: %1\nregion-capture --help lists the options.\1"
    u8"unknown argument \"%1\"\1"
    u8"--out needs a file name\1"
    u8"--region needs X,Y,W,H: four whole numbers, the width and height above 0\1"
    u8"--delay needs a whole number of seconds from 0 to 3600\1"
    u8"--quality needs a whole number from 1 to 100\1"
    u8"%1 is given twice\1"
    u8"%1: the name must end in .png, .jpg, .jpeg or .bmp.\1"
    u8"%1 names a device, not a file.\1"
    u8"%1 is not a file name that can be saved.\1"
    u8"The region %1 is not on the screen %2; nothing was taken.\1"
    u8"The region %1 reaches past the screen %2; it is refused, not clipped. Nothing was taken.\1"
    u8"Another copy is already choosing a region; it was brought to the front.\1"
    u8"The screen is too large to take: %1 pixels.\1"
    u8"The screen could not be taken: not enough memory.\1"
    u8"The screen could not be read: the display is locked, disconnected or gone.\1"
    u8"The window could not be made; the tool cannot start.\1"
    u8"Another program is using the clipboard, so nothing was copied.\nThe selection is kept: press Enter again later.\1"
    u8"The picture could not be put on the clipboard (not enough memory?).\1"
    u8"Could not save %1:\n%2\1"
    u8"The picture could not be encoded, or there was not enough memory.\1"
    u8"error %1\1"
    u8"%1 already exists.\nDo you want to replace it?\1"
    u8"PNG picture (*.png)\0*.png\0JPEG picture (*.jpg)\0*.jpg;*.jpeg\0BMP picture (*.bmp)\0*.bmp\0\1"
    u8"Capture\1"
    u8"The picture could not be pinned to the screen.\1"
    u8"--pin takes only a picture that the tool hands over\1"
    u8"The history holds no capture.\1"
    u8"Skipped a damaged history entry: %1\1"
    u8"Rectangle (R)\1"
    u8"Ellipse (E)\1"
    u8"Arrow (A)\1"
    u8"Line (L)\1"
    u8"Pen (P)\1"
    u8"Marker (M)\1"
    u8"Text (T)\1"
    u8"Mosaic (B)\1"
    u8"Numbered steps (N)\1"
    u8"Red\1"
    u8"Yellow\1"
    u8"Green\1"
    u8"Blue\1"
    u8"Black\1"
    u8"White\1"
    u8"Colour and width: click for any colour (Shift+C); [ ] or the wheel change the width\1"
    u8"Undo (Ctrl+Z)\1"
    u8"Redo (Ctrl+Y)\1"
    u8"Long capture: scroll the window and take it all (S)\1"
    u8"Pin to the screen (F3)\1"
    u8"Save (Ctrl+S)\1"
    u8"Copy (Enter)\1"
    u8"Close without taking anything\1"
    u8"&Copy\tCtrl+C\0&Save...\tCtrl+S\0&Zoom to 100 %\0C&lose\tEsc\0Close &all pins\0\1"
    u8"&Any colour...\1"
    u8"Long capture\1"
    u8"Enter: copy, Ctrl+S: save, F3: pin, Esc: drop\1"
    u8"The long capture stopped at its limit of %1 pixels.\1"
    u8"The content changed other than by scrolling; the long capture ends there.\1"
    u8"The content changes by itself.\1"
    u8"The window stopped answering.\1"
    u8"Nothing under the region scrolled.\1"
    u8"The long capture failed: not enough memory, or the screen could not be read.\1";

// Chinese, kept as GBK (the narrow texts of this source are GBK): shown only
// where the user's language is Chinese, whose systems have that code page.
constexpr char CHINESE_GBK[] =
    "区域截图\1"
    "用法: region-capture [--out 文件] [--region X,Y,W,H] [--scroll] [--delay 秒数] [--quality N] [--last] [--no-history] [--help]\n"
    "\n"
    "拖动鼠标选择区域，或单击选取窗口（按住 Ctrl 选取控件）。然后：\n"
    "  Enter、双击或 Ctrl+C: 复制到剪贴板\n"
    "  Ctrl+S: 保存为图片\n"
    "  方向键: 移动 1 像素；Shift+方向键: 调整大小\n"
    "  R E A L P M T B N: 矩形、椭圆、箭头、直线、画笔、荧光笔、文字、马赛克、序号\n"
    "    （Shift: 正方形、圆、45 度；滚轮或 [ ]: 粗细；Shift+C: 任意颜色；Ctrl+Z、Ctrl+Y: 撤销、重做）\n"
    "  F3: 钉在屏幕上；C: 复制指针下的颜色 (#RRGGBB)\n"
    "  S: 长截图：滚动选区下的窗口，截取全部内容（Esc 或单击停止）\n"
    "  H: 上次截图的区域；再按: 更早的一次\n"
    "  Esc: 退出当前工具；再按取消选区或退出（右键亦可）\n"
    "\n"
    "--out 文件: 保存到该文件，不复制。扩展名决定格式：\n"
    "    .png、.jpg 或 .jpeg、.bmp；其他名称以及设备名（NUL、CON、COM1 等）一律拒绝。\n"
    "--region X,Y,W,H: 区域（屏幕像素）。必须完全在屏幕上：\n"
    "    部分超出屏幕的区域会被拒绝，不会被裁剪。\n"
    "    同时给出 --out 和 --region 时不显示任何窗口：保存该区域后退出。\n"
    "--scroll: 与 --out 和 --region 一起使用时，对区域下滚动的内容进行长截图。\n"
    "--delay 秒数: 截取屏幕前等待的秒数（0 到 3600）。\n"
    "--quality N: JPEG 质量，1 到 100，默认 90。\n"
    "--last: 与 --out 一起使用，再次保存历史中最新的截图。\n"
    "--no-history: 本次截图不留在历史中 (%LOCALAPPDATA%\\Zelvik\\history)。\n"
    "--help: 显示本说明。\n"
    "\n"
    "有标准错误输出（或控制台）时错误写到那里，否则弹出消息框；\n"
    "使用 --out 时从不弹出消息框。\n"
    "\n"
    "退出码：\n"
    "  0  已复制、已保存或已钉在屏幕上，或已复制颜色\n"
    "  1  已取消\n"
    "  2  命令行无法识别\n"
    "  3  区域不完全在屏幕上\n"
    "  4  文件名被拒绝：是设备名，或扩展名不是 .png、.jpg、.jpeg、.bmp\n"
    "  5  无法写入文件（原有文件保持不变）\n"
    "  6  已有另一个实例在选择区域，已将其切换到前台\n"
    "  7  无法启动：无法截取屏幕或无法创建窗口\n"
    "  8  长截图不是全部内容\1"
    "命令行无法识别：%1\nregion-capture --help 列出所有选项。\1"
    "未知参数“%1”\1"
    "--out 需要一个文件名\1"
    "--region 需要 X,Y,W,H：四个整数，宽和高大于 0\1"
    "--delay 需要 0 到 3600 之间的整数秒\1"
    "--quality 需要 1 到 100 之间的整数\1"
    "%1 重复给出\1"
    "%1：文件名必须以 .png、.jpg、.jpeg 或 .bmp 结尾。\1"
    "%1 是设备名，不是文件。\1"
    "%1 不是可以保存的文件名。\1"
    "区域 %1 不在屏幕 %2 上，未截取任何内容。\1"
    "区域 %1 超出屏幕 %2，已拒绝（不裁剪），未截取任何内容。\1"
    "已有另一个实例在选择区域，已将其切换到前台。\1"
    "屏幕太大，无法截取：%1 像素。\1"
    "无法截取屏幕：内存不足。\1"
    "无法读取屏幕：显示器已锁定、已断开或不可用。\1"
    "无法创建窗口，截图工具无法启动。\1"
    "剪贴板正被其他程序占用，未能复制。\n选区已保留，请稍后再按 Enter。\1"
    "无法把图片放到剪贴板上（内存不足？）。\1"
    "无法保存图片 %1：\n%2\1"
    "图片编码失败或内存不足。\1"
    "错误 %1\1"
    "%1 已存在。\n要替换它吗？\1"
    "PNG 图片 (*.png)\0*.png\0JPEG 图片 (*.jpg)\0*.jpg;*.jpeg\0BMP 图片 (*.bmp)\0*.bmp\0\1"
    "截图\1"
    "无法把图片钉在屏幕上。\1"
    "--pin 只接受截图工具钉图时自己交给的图片\1"
    "历史中没有截图。\1"
    "已跳过损坏的历史记录: %1\1"
    "矩形 (R)\1"
    "椭圆 (E)\1"
    "箭头 (A)\1"
    "直线 (L)\1"
    "画笔 (P)\1"
    "荧光笔 (M)\1"
    "文字 (T)\1"
    "马赛克 (B)\1"
    "序号 (N)\1"
    "红色\1"
    "黄色\1"
    "绿色\1"
    "蓝色\1"
    "黑色\1"
    "白色\1"
    "颜色和粗细：单击选择任意颜色 (Shift+C)；[ ] 或滚轮改变粗细\1"
    "撤销 (Ctrl+Z)\1"
    "重做 (Ctrl+Y)\1"
    "长截图：滚动窗口截取全部内容 (S)\1"
    "钉在屏幕上 (F3)\1"
    "保存 (Ctrl+S)\1"
    "复制 (Enter)\1"
    "关闭，不截图\1"
    "复制(&C)\tCtrl+C\0保存(&S)...\tCtrl+S\0缩放到 100%(&Z)\0关闭(&L)\tEsc\0关闭全部贴图(&A)\0\1"
    "任意颜色...\1"
    "长截图\1"
    "Enter: 复制，Ctrl+S: 保存，F3: 钉住，Esc: 放弃\1"
    "长截图已达 %1 像素的长度上限。\1"
    "内容的变化不是滚动，长截图到此为止。\1"
    "内容在自行变化。\1"
    "窗口停止响应。\1"
    "区域下的内容没有滚动。\1"
    "长截图失败：内存不足或无法读取屏幕。\1";

constexpr size_t TEXT_COUNT = sizeof(Texts) / sizeof(const wchar_t*);
static_assert(sizeof(Texts) == TEXT_COUNT * sizeof(const wchar_t*), "Texts holds texts only");

constexpr size_t countEnds(const char* text, size_t size) {
    size_t ends = 0;
    for (size_t i = 0; i < size; ++i) ends += text[i] == '\1';
    return ends;
}
static_assert(countEnds(ENGLISH_UTF8, sizeof ENGLISH_UTF8) == TEXT_COUNT, "each English text ends with \\1");
static_assert(countEnds(CHINESE_GBK, sizeof CHINESE_GBK) == TEXT_COUNT, "each Chinese text ends with \\1");

// The texts of one language, widened once into the program's own data (not
// the heap: it cannot fail); false where the system lacks the code page.
template <size_t SIZE>
class WidenedTexts {
public:
    bool widen(const char (&narrow)[SIZE], UINT codePage) {
        if (!ready_) {
            // UTF-16 never needs more units than UTF-8 or GBK have bytes.
            if (!MultiByteToWideChar(codePage, 0, narrow, SIZE, storage_, SIZE)) return false;
            auto** text = reinterpret_cast<const wchar_t**>(&texts_);
            wchar_t* at = storage_;
            const wchar_t* const end = storage_ + SIZE;
            for (size_t i = 0; i < TEXT_COUNT; ++i) {
                text[i] = at;
                while (at < end && *at != L'\1') ++at;
                if (at < end) *at++ = L'\0';
            }
            ready_ = true;
        }
        return true;
    }
    const Texts& texts() const { return texts_; }

private:
    Texts texts_;
    wchar_t storage_[SIZE];
    bool ready_;
};

WidenedTexts<sizeof ENGLISH_UTF8> english;
WidenedTexts<sizeof CHINESE_GBK> chinese;

}  // namespace

const Texts& textsFor(LANGID uiLanguage) {
    if (PRIMARYLANGID(uiLanguage) == LANG_CHINESE && chinese.widen(CHINESE_GBK, 936)) return chinese.texts();
    english.widen(ENGLISH_UTF8, CP_UTF8);
    return english.texts();
}

const Texts& texts() {
    static const Texts* chosen = nullptr;  // one thread: no guard needed
    if (!chosen) chosen = &textsFor(GetUserDefaultUILanguage());
    return *chosen;
}
