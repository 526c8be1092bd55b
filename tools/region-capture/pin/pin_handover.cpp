#include "pin/pin_handover.h"

#include "win32/entry_point.h"
#include "base/pixel_rows.h"
#include "base/texts.h"

namespace {

SIZE_T sectionSize(int width, int height) {
    return sizeof(PinHeader) + static_cast<SIZE_T>(width) * height * sizeof(unsigned);
}

}  // namespace

UniqueHandle makePinSection(const Picture& picture, const Box& box, Point place) {
    const Box taken = intersection(box, Box{0, 0, picture.width(), picture.height()});
    if (taken.empty()) return UniqueHandle();
    SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
    const SIZE_T size = sectionSize(taken.width(), taken.height());
    UniqueHandle section(CreateFileMappingW(INVALID_HANDLE_VALUE, &inherited, PAGE_READWRITE, 0,
                                            static_cast<DWORD>(size), nullptr));
    if (!section.valid()) return UniqueHandle();
    MappedView view(MapViewOfFile(section.get(), FILE_MAP_WRITE, 0, 0, size));
    if (!view.get()) return UniqueHandle();
    auto* header = static_cast<PinHeader*>(view.get());
    *header = PinHeader{PIN_MAGIC, PIN_VERSION, place.x, place.y, taken.width(), taken.height()};
    unsigned* pixels = reinterpret_cast<unsigned*>(header + 1);
    GdiFlush();
    copyPixelRows(pixels, taken.width(), picture.row(taken.top) + taken.left, picture.width(), taken.width(),
                  taken.height());
    return section;
}

namespace {

// The header of a section that holds a whole pin picture; false for any other
// section or a handle that is none.
bool readPinHeader(HANDLE section, PinHeader& header) {
    {
        MappedView view(MapViewOfFile(section, FILE_MAP_READ, 0, 0, sizeof header));
        if (!view.get()) return false;
        header = *static_cast<const PinHeader*>(view.get());
    }
    if (header.magic != PIN_MAGIC || header.version != PIN_VERSION || !canHoldPicture(header.width, header.height))
        return false;
    // A section smaller than its header says cannot be mapped whole.
    MappedView whole(MapViewOfFile(section, FILE_MAP_READ, 0, 0, sectionSize(header.width, header.height)));
    return whole.get() != nullptr;
}

}  // namespace

bool checkPinSection(HANDLE section) {
    PinHeader header;
    return readPinHeader(section, header);
}

bool readPinSection(HANDLE section, Picture& picture, Point& place) {
    PinHeader header;
    if (!readPinHeader(section, header)) return false;
    MappedView view(MapViewOfFile(section, FILE_MAP_READ, 0, 0, sectionSize(header.width, header.height)));
    if (!view.get() || !picture.create(header.width, header.height)) return false;
    const unsigned* pixels = reinterpret_cast<const unsigned*>(static_cast<const PinHeader*>(view.get()) + 1);
    copyPixelRows(picture.row(0), header.width, pixels, header.width, header.width, header.height);
    place = Point{header.left, header.top};
    return true;
}

bool parsePinHandle(const wchar_t* text, HANDLE& section) {
    if (!text || !*text) return false;
    unsigned long long value = 0;
    for (; *text; ++text) {
        if (*text < L'0' || *text > L'9') return false;
        value = value * 10 + (*text - L'0');
        if (value > 0xFFFFFFFFull) return false;
    }
    if (value == 0) return false;
    section = reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(value));
    return true;
}

bool handPinOver(HANDLE section) {
    const HWND host = FindWindowW(PIN_HOST_CLASS, nullptr);
    if (!host) return false;
    DWORD processId = 0;
    GetWindowThreadProcessId(host, &processId);
    // The keyboard that this process may take goes on to the pin there.
    AllowSetForegroundWindow(processId);
    // No time limit: a host that does not answer yet (stopped, or busy) still
    // hosts every pin, and a second host would leave pins that "close all"
    // cannot reach. The send returns when the host's thread ends.
    return SendMessageW(host, WM_TAKE_PIN, GetCurrentProcessId(), reinterpret_cast<LPARAM>(section)) != FALSE;
}

namespace {

using InitializeAttributes = BOOL(WINAPI*)(LPPROC_THREAD_ATTRIBUTE_LIST, DWORD, DWORD, SIZE_T*);
using UpdateAttribute = BOOL(WINAPI*)(LPPROC_THREAD_ATTRIBUTE_LIST, DWORD, DWORD_PTR, void*, SIZE_T, void*, SIZE_T*);
using DeleteAttributes = void(WINAPI*)(LPPROC_THREAD_ATTRIBUTE_LIST);

template <typename Function>
Function kernelFunction(const char* name) {
    return entryPoint<Function>(GetModuleHandleW(L"kernel32.dll"), name);
}

void deleteAttributes(HeapMemory& memory) {
    const auto remove = kernelFunction<DeleteAttributes>("DeleteProcThreadAttributeList");
    if (remove) remove(static_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(memory.get()));
    memory.reset();
}

// An attribute list that lets the new process inherit only section, in
// memory; false before Vista, which has none.
bool onlyInherited(HANDLE& section, HeapMemory& memory) {
    const auto initialize = kernelFunction<InitializeAttributes>("InitializeProcThreadAttributeList");
    const auto update = kernelFunction<UpdateAttribute>("UpdateProcThreadAttribute");
    if (!initialize || !update) return false;
    SIZE_T size = 0;
    initialize(nullptr, 1, 0, &size);
    memory.reset(HeapAlloc(GetProcessHeap(), 0, size));
    auto* list = static_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(memory.get());
    if (!list || !initialize(list, 1, 0, &size)) {
        memory.reset();
        return false;
    }
    if (update(list, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, &section, sizeof section, nullptr, nullptr)) return true;
    deleteAttributes(memory);
    return false;
}

}  // namespace

bool startPinProcess(HANDLE section) {
    // The program's path, however long, then its pin argument: on the heap,
    // as a long path needs room that the stack should not give.
    constexpr DWORD PATH_ROOM = 32768;
    constexpr DWORD TAIL_ROOM = 40;
    const SIZE_T bufferSize = static_cast<SIZE_T>(2 * PATH_ROOM + TAIL_ROOM + 2) * sizeof(wchar_t);
    HeapMemory buffer(HeapAlloc(GetProcessHeap(), 0, bufferSize));
    if (!buffer.get()) return false;
    wchar_t* path = static_cast<wchar_t*>(buffer.get());
    wchar_t* commandLine = path + PATH_ROOM;
    const DWORD length = GetModuleFileNameW(nullptr, path, PATH_ROOM);
    if (length == 0 || length >= PATH_ROOM) return false;
    // Put together by hand: wsprintfW stops at 1024 characters.
    wchar_t tail[TAIL_ROOM];
    wsprintfW(tail, L"\" %s %lu", PIN_SWITCH, static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(section)));
    lstrcpyW(commandLine, L"\"");
    lstrcatW(commandLine, path);
    lstrcatW(commandLine, tail);
    // No standard handles, and ours not inherited: a pin that holds its
    // caller's output pipe open keeps a script reading it waiting until the
    // pin closes. From Vista on the section is the only handle inherited.
    for (DWORD which = STD_INPUT_HANDLE; which >= STD_ERROR_HANDLE; --which)
        SetHandleInformation(GetStdHandle(which), HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOEXW startup = {};
    startup.StartupInfo.cb = sizeof startup.StartupInfo;
    startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    DWORD flags = 0;
    HeapMemory attributes;
    if (onlyInherited(section, attributes)) {
        startup.StartupInfo.cb = sizeof startup;
        startup.lpAttributeList = static_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(attributes.get());
        flags = EXTENDED_STARTUPINFO_PRESENT;
    }
    PROCESS_INFORMATION process = {};
    const BOOL created =
        CreateProcessW(path, commandLine, nullptr, nullptr, TRUE, flags, nullptr, nullptr, &startup.StartupInfo, &process);
    if (attributes.get()) deleteAttributes(attributes);
    if (!created) return false;
    // The pin takes the keyboard from us, so that Esc reaches it at once.
    AllowSetForegroundWindow(process.dwProcessId);
    const UniqueHandle thread(process.hThread), started(process.hProcess);
    return true;
}

bool pinBox(HWND owner, const Picture& picture, const Box& box, Point place) {
    const UniqueHandle section = makePinSection(picture, box, place);
    if (section.valid() && startPinProcess(section.get())) return true;
    MessageBoxW(owner, texts().pinFailed, texts().title, MB_OK | MB_TOPMOST | MB_ICONERROR);
    return false;
}
