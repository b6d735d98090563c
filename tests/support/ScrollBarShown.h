#pragma once
// Whether a scrolling view shows that it scrolls.
#include "QmlTestHarness.h"

#include <QQuickItem>
#include <gtest/gtest.h>

// A scrolling view (a Flickable or ScrollView, by objectName) with more than it shows draws its vertical bar
// at rest: a bar drawn only while the view moves tells nobody that the page goes on below the window.
// None is drawn where everything is in view.
inline void expectScrollBarShownAtRest(QmlTestHarness &harness, const QString &viewName)
{
    for (QQuickItem *view : harness.visibleItems(viewName)) {
        const bool scrolls = view->property("contentHeight").toReal() > view->height() + 0.5;
        QQuickItem *bar = nullptr;
        for (QQuickItem *child : view->childItems()) {
            if (child->inherits("QQuickScrollBar") && child->property("orientation").toInt() == Qt::Vertical)
                bar = child;
        }
        ASSERT_NE(bar, nullptr) << viewName.toStdString() << " has no vertical scroll bar";
        const auto *handle = bar->property("contentItem").value<QQuickItem *>();
        const bool drawn = bar->isVisible() && bar->opacity() > 0 && bar->width() > 0 && handle && handle->opacity() > 0;
        EXPECT_EQ(drawn, scrolls) << viewName.toStdString() << ": " << view->property("contentHeight").toReal()
                                  << " high in " << view->height();
    }
}
