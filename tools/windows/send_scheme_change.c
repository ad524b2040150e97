/* Switches Windows' app mode while programs run, as the Settings app does:
 * writes AppsUseLightTheme in the Personalize key (1 light, 0 dark) and
 * broadcasts WM_SETTINGCHANGE named "ImmersiveColorSet" to every top-level
 * window, waiting up to 5 s for each to handle it.
 *
 * Usage: send-scheme-change.exe light|dark   (exit code 1: the key cannot be written) */

#include <stdio.h>
#include <string.h>
#include <windows.h>

int main(int argc, char** argv)
{
    if (argc != 2 || (strcmp(argv[1], "light") != 0 && strcmp(argv[1], "dark") != 0)) {
        fprintf(stderr, "usage: send-scheme-change.exe light|dark\n");
        return 2;
    }
    const DWORD light = strcmp(argv[1], "light") == 0;
    HKEY key;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize", 0,
                        NULL, 0, KEY_SET_VALUE, NULL, &key, NULL) != ERROR_SUCCESS ||
        RegSetValueExA(key, "AppsUseLightTheme", 0, REG_DWORD, (const BYTE*)&light, sizeof light) != ERROR_SUCCESS) {
        fprintf(stderr, "send-scheme-change: cannot write AppsUseLightTheme\n");
        return 1;
    }
    RegCloseKey(key);
    DWORD_PTR result;
    SendMessageTimeoutA(HWND_BROADCAST, WM_SETTINGCHANGE, 0, (LPARAM) "ImmersiveColorSet", SMTO_ABORTIFHUNG, 5000,
                        &result);
    return 0;
}
