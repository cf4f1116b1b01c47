#include "platform/popup_wnd.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include "platform/dib_image.h"
#include "platform/dib_section.h"
#include "platform/event_loop_internal.h"
#include "platform/frame_internal.h"

using namespace platform;

struct CPopupWnd::Impl {
    class Window : public QWidget {
    public:
        Window(CPopupWnd* owner, Qt::WindowFlags flags) : QWidget(nullptr, flags), m_owner(owner) {}

    protected:
        void paintEvent(QPaintEvent*) override
        {
            DibSection section;
            if (!section.Create(width(), height(), 32)) return;
            CDC dc(&section);
            m_owner->OnPaint(dc);
            QPainter(this).drawImage(0, 0, DibSectionToImage(section));
        }

        void closeEvent(QCloseEvent* event) override
        {
            event->ignore();
            m_owner->PostMessage(WM_CLOSE);
        }

    private:
        CPopupWnd* m_owner;
    };

    QPointer<Window> window;
};

CPopupWnd::CPopupWnd() : m_pImpl(new Impl) {}

CPopupWnd::~CPopupWnd()
{
    CPopupWnd::DestroyWindow();
    delete m_pImpl;
}

BOOL CPopupWnd::CreatePopup(const char* caption, POINT clientTopLeft, SIZE clientSize)
{
    detail::EnsureApplication();
    if (m_pImpl->window || clientSize.cx <= 0 || clientSize.cy <= 0) return 0;
    CreateMessageTarget();
    Qt::WindowFlags flags = Qt::Window;
    if (!caption) flags |= Qt::FramelessWindowHint;
    auto* window = new Impl::Window(this, flags);
    if (caption) window->setWindowTitle(detail::QtText(caption));
    window->setFixedSize(clientSize.cx, clientSize.cy);
    window->move(clientTopLeft.x, clientTopLeft.y);
    m_pImpl->window = window;
    return 1;
}

BOOL CPopupWnd::DestroyWindow()
{
    if (m_pImpl->window) {
        m_pImpl->window->hide();
        m_pImpl->window->deleteLater();
        m_pImpl->window = nullptr;
    }
    return CWnd::DestroyWindow();
}

void CPopupWnd::ShowWindow(bool show)
{
    if (m_pImpl->window) m_pImpl->window->setVisible(show);
}

bool CPopupWnd::IsWindowVisible() const { return m_pImpl->window && m_pImpl->window->isVisible(); }

void CPopupWnd::UpdateWindow()
{
    if (m_pImpl->window) m_pImpl->window->repaint();
}

void CPopupWnd::Invalidate()
{
    if (m_pImpl->window) m_pImpl->window->update();
}

void CPopupWnd::OnPaint(CDC&) {}
