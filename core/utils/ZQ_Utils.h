#pragma once

#include <QString>

#include <cstdint>

// Static helpers that every layer shares: where the resource folder and its sub-folders are, how a
// window's style sheet is composed from a file, the clock as numbers and texts, the free space of
// the record folder's disk and the names of the live-stream resolutions. No state beyond the
// application folder that a test or a portable run may point elsewhere.
//
// The resource folder (Res) holds files/ (sysconfig.ini, thumbnails), style/S, image/S,
// language/S and html/, where S is the skin's style number.
class ZQ_Utils {
public:
    // The skin's style number: the sub-folder of style/, image/ and language/ in use.
    static constexpr int kStyleType = 1;
    // Stands for the image folder in style sheets.
    static constexpr const char* kCssImagePlaceholder = "APP_EXCUTE_DIR___";

    ZQ_Utils() = default;

    // The folder that stands for the executable's folder. Empty (the default) means the real one.
    // Set before anything reads a path; tests point it at a private folder.
    static void SetAppRootPath(const QString& dir);

    // ---- Folders (the bool argument is ignored)
    static QString GetAppRootPath(bool = true);
    // Res beside the executable, else Res in its parent, else the executable's folder itself.
    static QString GetResFolderPath(bool = true);
    static QString GetFileFolderPath(bool = true);      // Res/files
    static QString GetImageFolderPath(bool = true);     // Res/image/S
    static QString GetImageFolder2Path(bool = true);    // Res/image
    static QString GetLanguageFolderPath(bool = true);  // Res/language
    static QString GetStyleFolderPath(bool = true);     // Res/style
    static QString GetHTMLFolderPath(bool = true);      // Res/html

    // ---- Style sheets
    // Loads cssFile into the widget's style sheet (after its current one when append is set), with
    // every placeholder replaced by the image folder and "/". A file that cannot be opened leaves
    // the widget as it was. A template over the widget type so this library links no widget code:
    // anything with styleSheet() and setStyleSheet(QString) will do.
    template <class Widget>
    static void SetWidgetCSSStyle(Widget* widget, const QString& cssFile, bool append)
    {
        if (widget == nullptr)
            return;
        QString sheet;
        if (ComposeStyleSheet(cssFile, widget->styleSheet(), append, true, &sheet))
            widget->setStyleSheet(sheet);
    }
    // The same without the placeholder; the file is read as UTF-8 up to its first NUL byte.
    template <class Widget>
    static void SetWidgetCSSStyleForImgAbsolutePath(Widget* widget, const QString& cssFile, bool append)
    {
        if (widget == nullptr)
            return;
        QString sheet;
        if (ComposeStyleSheet(cssFile, widget->styleSheet(), append, false, &sheet))
            widget->setStyleSheet(sheet);
    }
    // The text the two above set: false (and *out untouched) when the file cannot be opened.
    static bool ComposeStyleSheet(const QString& cssFile, const QString& current, bool append,
                                  bool replaceImageFolder, QString* out);

    // ---- Process
    // Bounds the memory the C library keeps after it is freed. Every camera runs several worker
    // threads that come and go with video, sound and recording; with one arena per thread, as many
    // as the library allows, the freed memory stays spread over arenas, so their number is capped.
    // And each freed large block (rings, codec pools: a start of live video makes several) would
    // raise the size from which blocks get their own mapping, so the next ones are cut from the
    // arenas, where the holes they leave grow the process for as long as it runs; that size is
    // fixed, and a large block goes back to the system when freed. Call first thing in main,
    // before any thread starts. No effect without glibc.
    static void LimitAllocatorRetention(int arenas = 4);
    // Blocks from this size on get their own mapping (twice the library's starting value).
    static constexpr int kAllocatorMappedBlock = 256 * 1024;

    // ---- Paths
    // Each run of backslashes becomes one "/".
    static QString GetWindowAbsolutePath22(const QString& path);

    // ---- Input checks (whole text, nothing trimmed; ASCII digits only)
    // Four decimal octets 0 to 255, one or two leading zeros allowed ("010.1.1.001").
    static bool IsIP(const QString& text);
    // Only digits, any number of them: the empty text passes, signs and blanks do not.
    static bool IsNumber(const QString& text);

    // ---- Clock (local time through the C library; every call reads the clock anew)
    static uint64_t GetSystemCurrentTime();      // ms since 1970-01-01 UTC
    static int64_t GetSystemTimeFrom1970();      // s since 1970-01-01 UTC
    static int GetTimezoneOffsetFromUTC();       // local standard time, seconds east of UTC
    static int GetCurYear();
    static int GetCurMonth();   // 1..12
    static int GetCurDay();     // 1..31
    static int GetCurHour();    // 0..23
    static int GetCurMini();    // 0..59
    static int GetCurSecond();  // 0..60
    static QString GetCurWeekString();  // full weekday name in the C library's locale
    // "hh:mm:ss" of a count of seconds; hours beyond 99 take more digits. Negative counts give
    // 00:00:00: a duration is never shown with minus signs in every field.
    static QString GetTimeStr(int seconds);

    // ---- Disk
    // Space this user may still write (available blocks) on the file system holding path, in
    // whole MiB; -1 when the file system cannot be queried. Callers apply no low-disk limit to a
    // result of 0 or less. Prints the total, free and available sizes on standard output.
    static int64_t GetDiskFreeSpaceMB(const QString& path);

    // ---- Live-stream resolutions: 0 "120P" .. 7 "1296P"; other codes give an empty text.
    static QString getResoDecribe(int code);
    // The inverse; an unknown text gives 0.
    static int getResoByItemText(const QString& text);
};
