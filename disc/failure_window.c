/* The disc's failure window: shows why the menu cannot start, in a small
 * window with an OK button, for a person who started the disc from the
 * desktop and never sees standard error. Return, Enter, Escape, the space
 * bar, the button and the window's close button end it.
 *
 *   failure-window SENTENCE
 *
 * Ends with 0 once dismissed, 2 when it cannot show the window (no
 * display, no font), so that the start file can say it some other way.
 *
 * It must run where the menu cannot, so it needs nothing but libX11 and a C
 * library as old as the oldest the disc supports: plain C, the X server's
 * core fonts (every server has "fixed"), and the C library's start routine
 * of its first generation (see the end of this file). */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define TITLE "Northwise"
#define MARGIN 16
#define TEXT_WIDTH 440
#define BUTTON_WIDTH 88
#define BUTTON_HEIGHT 28
#define LINE_GAP 3
#define MAX_LINES 64

/* Core fonts to try, best first: a Unicode one where the server has it, so
 * that the folder names in a sentence keep their letters. */
static const char *const font_names[] = {
    "-misc-fixed-medium-r-normal--13-*-*-*-*-*-iso10646-1",
    "-*-helvetica-medium-r-normal--14-*-*-*-*-*-iso10646-1",
    "-*-helvetica-medium-r-normal--14-*-*-*-*-*-iso8859-1",
    "fixed",
};

/* UTF-8 to the font's two-byte glyph indices; what the font lacks becomes
 * the nearest plain letter, else a question mark. */
static int font_has(const XFontStruct *font, unsigned code) {
    unsigned byte1 = code >> 8, byte2 = code & 0xff;
    if (byte1 < font->min_byte1 || byte1 > font->max_byte1 || byte2 < font->min_char_or_byte2 ||
        byte2 > font->max_char_or_byte2)
        return 0;
    if (!font->per_char) return 1;
    unsigned columns = font->max_char_or_byte2 - font->min_char_or_byte2 + 1;
    const XCharStruct *glyph =
        &font->per_char[(byte1 - font->min_byte1) * columns + byte2 - font->min_char_or_byte2];
    return glyph->width != 0 || glyph->ascent != 0 || glyph->descent != 0;
}

static unsigned plain_letter(unsigned code) {
    switch (code) {
    case 0x2018: case 0x2019: return '\'';
    case 0x201c: case 0x201d: return '"';
    case 0x2013: case 0x2014: return '-';
    default: return '?';
    }
}

static size_t decode(const XFontStruct *font, const char *text, XChar2b *glyphs) {
    const unsigned char *in = (const unsigned char *)text;
    size_t count = 0;
    while (*in) {
        unsigned code = *in++, more = 0;
        if (code >= 0xf0) { code &= 0x07; more = 3; }
        else if (code >= 0xe0) { code &= 0x0f; more = 2; }
        else if (code >= 0xc0) { code &= 0x1f; more = 1; }
        else if (code >= 0x80) code = 0xfffd;
        for (; more && (*in & 0xc0) == 0x80; more--) code = (code << 6) | (*in++ & 0x3f);
        if (more || code > 0xffff) code = 0xfffd;
        if (!font_has(font, code)) code = plain_letter(code);
        glyphs[count].byte1 = (unsigned char)(code >> 8);
        glyphs[count].byte2 = (unsigned char)(code & 0xff);
        count++;
    }
    return count;
}

typedef struct {
    size_t start, length;
} Line;

static int is_space(XChar2b glyph) { return glyph.byte1 == 0 && glyph.byte2 == ' '; }

/* Breaks at spaces to fit the width; a word longer than a line (a long
 * folder name) is broken where the line ends. */
static size_t wrap(XFontStruct *font, const XChar2b *glyphs, size_t count, Line *lines) {
    size_t used = 0, at = 0;
    while (at < count && used < MAX_LINES) {
        while (at < count && is_space(glyphs[at])) at++;
        if (at == count) break;
        size_t end = at, last_break = 0;
        while (end < count && XTextWidth16(font, (XChar2b *)glyphs + at, (int)(end + 1 - at)) <= TEXT_WIDTH) {
            end++;
            if (end < count && is_space(glyphs[end])) last_break = end;
        }
        if (end < count && last_break > at) end = last_break;
        if (end == at) end++;
        lines[used].start = at;
        lines[used].length = end - at;
        used++;
        at = end;
    }
    return used;
}

static unsigned long named_colour(Display *display, int screen, const char *name, unsigned long fallback) {
    XColor colour, exact;
    return XAllocNamedColor(display, DefaultColormap(display, screen), name, &colour, &exact) ? colour.pixel
                                                                                            : fallback;
}

int main(int argc, char **argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: %s SENTENCE\n", argv[0]);
        return 2;
    }
    Display *display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "failure-window: cannot open the display\n");
        return 2;
    }
    XFontStruct *font = NULL;
    for (size_t i = 0; !font && i < sizeof font_names / sizeof *font_names; i++)
        font = XLoadQueryFont(display, font_names[i]);
    if (!font) {
        fprintf(stderr, "failure-window: the X server has no font\n");
        return 2;
    }

    size_t length = strlen(argv[1]);
    XChar2b *glyphs = malloc((length + 1) * sizeof *glyphs);
    if (!glyphs) return 2;
    size_t count = decode(font, argv[1], glyphs);
    Line lines[MAX_LINES];
    size_t line_count = wrap(font, glyphs, count, lines);
    int line_height = font->ascent + font->descent + LINE_GAP;
    int widest = BUTTON_WIDTH;
    for (size_t i = 0; i < line_count; i++) {
        int width = XTextWidth16(font, glyphs + lines[i].start, (int)lines[i].length);
        if (width > widest) widest = width;
    }
    int width = widest + 2 * MARGIN;
    int text_bottom = MARGIN + (int)line_count * line_height;
    int height = text_bottom + MARGIN + BUTTON_HEIGHT + MARGIN;
    XRectangle button = {(short)((width - BUTTON_WIDTH) / 2), (short)(text_bottom + MARGIN), BUTTON_WIDTH,
                         BUTTON_HEIGHT};

    int screen = DefaultScreen(display);
    unsigned long black = BlackPixel(display, screen), white = WhitePixel(display, screen);
    unsigned long face = named_colour(display, screen, "gray92", white);
    unsigned long button_face = named_colour(display, screen, "gray82", white);
    Window window = XCreateSimpleWindow(display, RootWindow(display, screen),
                                        (DisplayWidth(display, screen) - width) / 2,
                                        (DisplayHeight(display, screen) - height) / 2, (unsigned)width,
                                        (unsigned)height, 1, black, face);

    /* A fixed-size dialog, named like the menu, that a window manager
     * centres and lets the user close. */
    XSizeHints *size = XAllocSizeHints();
    size->flags = PPosition | PMinSize | PMaxSize;
    size->min_width = size->max_width = width;
    size->min_height = size->max_height = height;
    XWMHints *hints = XAllocWMHints();
    hints->flags = InputHint | StateHint;
    hints->input = True;
    hints->initial_state = NormalState;
    XClassHint *class_hint = XAllocClassHint();
    class_hint->res_name = "northwise-failure";
    class_hint->res_class = "Northwise";
    XTextProperty title;
    char *title_text = TITLE;
    XStringListToTextProperty(&title_text, 1, &title);
    XSetWMProperties(display, window, &title, &title, argv, argc, size, hints, class_hint);
    Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), utf8, 8, PropModeReplace,
                    (const unsigned char *)TITLE, (int)strlen(TITLE));
    Atom dialog = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32,
                    PropModeReplace, (const unsigned char *)&dialog, 1);
    Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    Atom delete_window = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(display, window, &delete_window, 1);

    XSelectInput(display, window, ExposureMask | KeyPressMask | ButtonPressMask | ButtonReleaseMask | StructureNotifyMask);
    GC gc = XCreateGC(display, window, 0, NULL);
    XSetFont(display, gc, font->fid);
    XMapRaised(display, window);

    int pressed = 0;
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        switch (event.type) {
        case MapNotify:
            /* Where no window manager hands out focus, take it, so that
             * Return answers the window at once. */
            XSetInputFocus(display, window, RevertToParent, CurrentTime);
            break;
        case Expose:
            if (event.xexpose.count) break;
            XSetForeground(display, gc, black);
            for (size_t i = 0; i < line_count; i++)
                XDrawString16(display, window, gc, MARGIN, MARGIN + font->ascent + (int)i * line_height,
                              glyphs + lines[i].start, (int)lines[i].length);
            XSetForeground(display, gc, pressed ? face : button_face);
            XFillRectangle(display, window, gc, button.x, button.y, button.width, button.height);
            XSetForeground(display, gc, black);
            XDrawRectangle(display, window, gc, button.x, button.y, button.width - 1, button.height - 1);
            XDrawRectangle(display, window, gc, button.x + 1, button.y + 1, button.width - 3, button.height - 3);
            {
                XChar2b ok[2] = {{0, 'O'}, {0, 'K'}};
                XDrawString16(display, window, gc, button.x + (button.width - XTextWidth16(font, ok, 2)) / 2,
                              button.y + (button.height + font->ascent - font->descent) / 2, ok, 2);
            }
            break;
        case KeyPress: {
            KeySym key = XLookupKeysym(&event.xkey, 0);
            if (key == XK_Return || key == XK_KP_Enter || key == XK_Escape || key == XK_space) return 0;
            break;
        }
        case ButtonPress:
        case ButtonRelease: {
            int inside = event.xbutton.x >= button.x && event.xbutton.x < button.x + button.width &&
                         event.xbutton.y >= button.y && event.xbutton.y < button.y + button.height;
            if (event.type == ButtonRelease && pressed && inside) return 0;
            pressed = event.type == ButtonPress && inside;
            XClearArea(display, window, button.x, button.y, button.width, button.height, True);
            break;
        }
        case ClientMessage:
            if (event.xclient.message_type == protocols && (Atom)event.xclient.data.l[0] == delete_window) return 0;
            break;
        }
    }
}

/* The program's entry, in place of the compiler's, which since C library
 * 2.34 calls a start routine only that generation has. This one calls the
 * routine every generation has, exactly as the old entry did: the loader's
 * clean-up in %rdx, argc and argv on the stack, and no constructors to
 * pass, as this program has none. */
__asm__(".text\n"
        ".globl _start\n"
        ".type _start, @function\n"
        "_start:\n"
        "  xor %ebp, %ebp\n"
        "  mov %rdx, %r9\n"
        "  pop %rsi\n"
        "  mov %rsp, %rdx\n"
        "  and $-16, %rsp\n"
        "  push %rax\n"
        "  push %rsp\n"
        "  xor %r8d, %r8d\n"
        "  xor %ecx, %ecx\n"
        "  lea main(%rip), %rdi\n"
        "  call *first_libc_start_main@GOTPCREL(%rip)\n"
        "  hlt\n"
        ".symver first_libc_start_main, __libc_start_main@GLIBC_2.2.5\n");
