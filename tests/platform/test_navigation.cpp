/*
 * Drives modal waits and per-type window instances through the orders a real program meets.
 * Modal::showModal blocks its caller while events still run, so the tests queue zero-delay timers
 * first and their steps execute inside the wait. Depth counts the waits in progress.
 */
#include "platform/navigation.h"
#include "platform/windows.h"
#include "support/ui.h"

#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace vs;

namespace {

// Two windows that hand over to each other, as an analysis window and its
// graph page do.
struct RoundTrip : ::testing::Test {
    QWidget analysis;
    QWidget page;
    int maxDepth = 0;
    void SetUp() override {
        analysis.setObjectName("Analysis");
        page.setObjectName("Page");
    }
    // Hiding `from` first lets showModal(to) take over the running wait and return at once. With
    // `from` still visible, the call would nest, as the next test shows.
    void handOver(QWidget* from, QWidget* to) {
        maxDepth = std::max(maxDepth, Modal::depth());
        from->hide();
        Modal::showModal(to);
    }
};

TEST_F(RoundTrip, ManyRoundTripsStayInOneWait) {
    int trips = 0;
    std::function<void()> step = [&] {
        if (trips == 6) {
            maxDepth = std::max(maxDepth, Modal::depth());
            analysis.hide();  // the analysis window's own close ends the wait
            return;
        }
        ++trips;
        if (trips % 2)
            handOver(&analysis, &page);
        else
            handOver(&page, &analysis);
        // Reached only because handOver returns without blocking; a nested wait would stall the
        // chain here. Trip 6 is even and ends on analysis, so hiding analysis ends the wait.
        QTimer::singleShot(0, step);
    };
    QTimer::singleShot(0, step);
    Modal::showModal(&analysis);
    EXPECT_EQ(trips, 6);
    EXPECT_EQ(maxDepth, 1);
    EXPECT_EQ(Modal::depth(), 0);
    EXPECT_FALSE(analysis.isVisible());
    EXPECT_FALSE(page.isVisible());
}

TEST_F(RoundTrip, AWindowShownOverAVisibleOneWaitsOnItsOwn) {
    bool innerReturned = false;
    QTimer::singleShot(0, [&] {
        // Queued before the nested showModal blocks, so it fires inside that inner wait, where
        // depth is 2.
        QTimer::singleShot(0, [&] {
            EXPECT_EQ(Modal::depth(), 2);
            page.hide();
        });
        Modal::showModal(&page);  // analysis stays visible: a nested wait
        innerReturned = true;
        EXPECT_TRUE(analysis.isVisible());
        analysis.hide();
    });
    Modal::showModal(&analysis);
    EXPECT_TRUE(innerReturned);
}

TEST_F(RoundTrip, DestroyedWindowEndsTheWait) {
    auto* doomed = new QWidget;
    QTimer::singleShot(0, [&] { delete doomed; });
    Modal::showModal(doomed);
    EXPECT_EQ(Modal::depth(), 0);
}

struct Counted : QWidget {
    static inline int loads = 0;
    void load() {
        // The instance must be registered before load runs, or the touch below would create a
        // second one.
        ++loads;
        // A touch during the window's own load returns the same object.
        EXPECT_EQ(&vs::window<Counted>(), this);
    }
};

TEST(LazyWindows, CreatedOnFirstTouchAndRemadeAfterDestruction) {
    Counted::loads = 0;
    EXPECT_EQ(existingWindow<Counted>(), nullptr);
    Counted& a = window<Counted>();
    EXPECT_EQ(&window<Counted>(), &a);
    EXPECT_EQ(Counted::loads, 1);
    delete &a;
    EXPECT_EQ(existingWindow<Counted>(), nullptr);
    window<Counted>();
    EXPECT_EQ(Counted::loads, 2);
    WindowRegistry::destroyAll();
    EXPECT_EQ(existingWindow<Counted>(), nullptr);
}

}  // namespace
