// SPDX-License-Identifier: MIT
// What the Windows smoke test asks of a program's window, as a user would see it: run under Wine
// beside the program, it finds the top-level window by its title and answers one question.
//   windowcheck size TITLE             waits for the window, prints its client size "WxH"
//   windowcheck click TITLE X Y        clicks the left button at X,Y of the client area
//   windowcheck ink TITLE X Y W H      prints how many pixels of that client rectangle differ
//                                      from the colour of its top left pixel
//   windowcheck close TITLE            closes the window as its close button does
// The exit code is 0 on success, 1 when the window does not show within 60 s, 2 on a usage error.
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <wchar.h>

static HWND waitForWindow(const wchar_t *title)
{
    for (int i = 0; i < 600; ++i) {
        HWND window = FindWindowW(NULL, title);
        if (window && IsWindowVisible(window)) {
            RECT client;
            if (GetClientRect(window, &client) && client.right > 0 && client.bottom > 0)
                return window;
        }
        Sleep(100);
    }
    fwprintf(stderr, L"no window titled %ls\n", title);
    return NULL;
}

static void clickAt(HWND window, int x, int y)
{
    POINT point = {x, y};
    ClientToScreen(window, &point);
    SetForegroundWindow(window);
    SetCursorPos(point.x, point.y);
    Sleep(200);
    INPUT inputs[2] = {0};
    inputs[0].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[1].type = INPUT_MOUSE;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(1, &inputs[0], sizeof(INPUT));
    Sleep(100);
    SendInput(1, &inputs[1], sizeof(INPUT));
    Sleep(500);
}

// How many pixels of a client rectangle, as the screen shows it, differ from its top left one.
static long countInk(HWND window, int x, int y, int width, int height)
{
    POINT origin = {x, y};
    ClientToScreen(window, &origin);
    HDC screen = GetDC(NULL);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info = {0};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void *bits = NULL;
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, NULL, 0);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, origin.x, origin.y, SRCCOPY);
    GdiFlush();
    const DWORD *pixels = bits;
    const DWORD background = pixels[0] & 0xffffff;
    long ink = 0;
    for (long i = 0; i < (long)width * height; ++i) {
        if ((pixels[i] & 0xffffff) != background)
            ++ink;
    }
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(NULL, screen);
    return ink;
}

int wmain(int argc, wchar_t **argv)
{
    if (argc < 3) {
        fwprintf(stderr, L"usage: windowcheck size|click|ink|close TITLE [X Y [W H]]\n");
        return 2;
    }
    const wchar_t *command = argv[1];
    HWND window = waitForWindow(argv[2]);
    if (!window)
        return 1;
    if (wcscmp(command, L"size") == 0 && argc == 3) {
        RECT client;
        GetClientRect(window, &client);
        wprintf(L"%ldx%ld\n", client.right, client.bottom);
    } else if (wcscmp(command, L"click") == 0 && argc == 5) {
        clickAt(window, _wtoi(argv[3]), _wtoi(argv[4]));
    } else if (wcscmp(command, L"ink") == 0 && argc == 7) {
        wprintf(L"%ld\n",
                countInk(window, _wtoi(argv[3]), _wtoi(argv[4]), _wtoi(argv[5]), _wtoi(argv[6])));
    } else if (wcscmp(command, L"close") == 0 && argc == 3) {
        PostMessageW(window, WM_CLOSE, 0, 0);
    } else {
        fwprintf(stderr, L"usage: windowcheck size|click|ink|close TITLE [X Y [W H]]\n");
        return 2;
    }
    fflush(stdout);
    return 0;
}
