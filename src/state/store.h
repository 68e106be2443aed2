#pragma once

#include <functional>
#include <utility>

namespace vs {

// The plain content of a display-only window, kept apart from the window.
// Writers change the content and then call changed(); the one window that
// shows the store renders it when it is made, when it is shown and when it
// is told of a change. The window computes nothing.
template <class Content>
class Store {
public:
    const Content& content() const { return m_content; }
    Content& content() { return m_content; }

    // Tells the window showing the store, if one exists, to render it.
    void changed() const {
        if (m_show)
            m_show();
    }
    // Back to what a newly made window shows: empty.
    void clear() {
        m_content = Content{};
        changed();
    }

    // The window that shows the store. A window made anew takes the place of
    // the one it replaces, so only the current viewer can leave.
    void setViewer(const void* viewer, std::function<void()> show) {
        m_viewer = viewer;
        m_show = std::move(show);
    }
    void dropViewer(const void* viewer) {
        if (m_viewer != viewer)
            return;
        m_viewer = nullptr;
        m_show = nullptr;
    }

private:
    Content m_content;
    const void* m_viewer = nullptr;
    std::function<void()> m_show;
};

}  // namespace vs
