// Compiled on its own, never in a unit with other files: Xlib's headers define macros (None,
// Status, Bool, Success...) that would change the meaning of code around them.
#include "engine/platform/sdl/X11ShmPresenter.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>

namespace engine::sdl {

struct X11ShmPresenter::X {
    Display* display = nullptr;
    ::Window window = 0;
    Visual* visual = nullptr;
    int depth = 0;
    int completion = 0;  // the event type the server sends once it has read a put image
    GC gc = nullptr;
    XShmSegmentInfo shm{};
    XImage* image = nullptr;
    bool attached = false;
    bool pending = false;  // a Send the server may still be reading
};

namespace {

// XShmAttach fails on a server that cannot see our memory (over a network); Xlib reports that
// through the process's error handler, so one that only notes it stands in while we ask.
bool attachFailed = false;
int NoteAttachError(Display*, XErrorEvent*) {
    attachFailed = true;
    return 0;
}

}  // namespace

std::unique_ptr<X11ShmPresenter> X11ShmPresenter::Open(SDL_Window* window, std::string& why) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        why = "the window is not an X11 window";
        return nullptr;
    }
    auto x = std::make_unique<X>();
    x->window = info.info.x11.window;
    x->display = XOpenDisplay(nullptr);
    if (!x->display) {
        why = "the display could not be opened a second time";
        return nullptr;
    }
    std::unique_ptr<X11ShmPresenter> p(new X11ShmPresenter(std::move(x)));
    X& s = *p->x_;
    XWindowAttributes wa{};
    if (!XShmQueryExtension(s.display)) {
        why = "the display server has no shared memory extension";
        return nullptr;
    }
    if (!XGetWindowAttributes(s.display, s.window, &wa) || !wa.visual || wa.visual->red_mask != 0xFF0000 ||
        wa.visual->green_mask != 0xFF00 || wa.visual->blue_mask != 0xFF) {
        why = "the window's pixels are not 0x00RRGGBB words";
        return nullptr;
    }
    s.visual = wa.visual;
    s.depth = wa.depth;
    s.completion = XShmGetEventBase(s.display) + ShmCompletion;
    s.gc = XCreateGC(s.display, s.window, 0, nullptr);
    // A first image proves the server takes our memory and the layout is ours.
    if (p->Pixels(std::max(1, wa.width), std::max(1, wa.height)).pixels == nullptr) {
        why = "the display server cannot share memory with the game (a remote display?)";
        return nullptr;
    }
    return p;
}

X11ShmPresenter::X11ShmPresenter(std::unique_ptr<X> x) : x_(std::move(x)) {}

X11ShmPresenter::~X11ShmPresenter() {
    Release();
    if (x_->gc) XFreeGC(x_->display, x_->gc);
    XCloseDisplay(x_->display);
}

void X11ShmPresenter::Release() {
    X& s = *x_;
    Wait();
    if (s.attached) {
        XShmDetach(s.display, &s.shm);
        XSync(s.display, False);
        s.attached = false;
    }
    if (s.image) {
        s.image->data = nullptr;  // shared memory, not Xlib's to free
        XDestroyImage(s.image);
        s.image = nullptr;
    }
    if (s.shm.shmaddr && s.shm.shmaddr != reinterpret_cast<char*>(-1)) shmdt(s.shm.shmaddr);
    s.shm = {};
}

render::Canvas X11ShmPresenter::Pixels(int width, int height) {
    X& s = *x_;
    if (s.image && s.image->width == width && s.image->height == height)
        return {reinterpret_cast<uint32_t*>(s.image->data), width, height, s.image->bytes_per_line / 4};
    Release();
    s.image = XShmCreateImage(s.display, s.visual, static_cast<unsigned>(s.depth), ZPixmap, nullptr, &s.shm,
                              static_cast<unsigned>(width), static_cast<unsigned>(height));
    const bool ours = s.image && s.image->bits_per_pixel == 32 && s.image->bytes_per_line % 4 == 0 &&
                      s.image->byte_order == (SDL_BYTEORDER == SDL_LIL_ENDIAN ? LSBFirst : MSBFirst);
    if (!ours) {
        Release();
        return {};
    }
    s.shm.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(s.image->bytes_per_line) * static_cast<size_t>(height), IPC_CREAT | 0600);
    if (s.shm.shmid < 0) {
        Release();
        return {};
    }
    s.shm.shmaddr = static_cast<char*>(shmat(s.shm.shmid, nullptr, 0));
    if (s.shm.shmaddr == reinterpret_cast<char*>(-1)) {
        shmctl(s.shm.shmid, IPC_RMID, nullptr);
        Release();
        return {};
    }
    s.shm.readOnly = False;
    s.image->data = s.shm.shmaddr;
    XSync(s.display, False);
    attachFailed = false;
    auto before = XSetErrorHandler(NoteAttachError);
    const bool asked = XShmAttach(s.display, &s.shm) != 0;
    XSync(s.display, False);
    XSetErrorHandler(before);
    s.attached = asked && !attachFailed;
    // Gone once both sides let go, even if the game stops without cleaning up.
    shmctl(s.shm.shmid, IPC_RMID, nullptr);
    if (!s.attached) {
        Release();
        return {};
    }
    return {reinterpret_cast<uint32_t*>(s.image->data), width, height, s.image->bytes_per_line / 4};
}

void X11ShmPresenter::Wait() {
    X& s = *x_;
    if (!s.pending) return;
    s.pending = false;
    XEvent e;
    if (XCheckTypedEvent(s.display, s.completion, &e)) return;
    // Not told yet: a round trip returns only after the server has done what came before it.
    XSync(s.display, False);
    XCheckTypedEvent(s.display, s.completion, &e);
}

void X11ShmPresenter::Send(const render::IRect* rects, size_t count) {
    X& s = *x_;
    if (!s.image) return;
    Wait();
    const render::IRect all{0, 0, s.image->width, s.image->height};
    size_t last = count;
    for (size_t i = 0; i < count; ++i)
        if (!rects[i].Intersect(all).empty()) last = i;
    if (last == count) return;
    for (size_t i = 0; i <= last; ++i) {
        const render::IRect r = rects[i].Intersect(all);
        if (r.empty()) continue;
        // Only the last one asks to be told when read: the server takes them in order.
        XShmPutImage(s.display, s.window, s.gc, s.image, r.x0, r.y0, r.x0, r.y0, static_cast<unsigned>(r.width()),
                     static_cast<unsigned>(r.height()), i == last ? True : False);
    }
    s.pending = true;
    XFlush(s.display);
}

}  // namespace engine::sdl
