/*
 * Derives the panel's size, its frame on a screen and the card's texts from a presentation,
 * without keeping any state. Whether the card is expanded selects both the metrics and the
 * overhang. The texts are picked separately as one row per state, so title, headline and status
 * line belong together.
 */
#include "floatingpanel/DynamicIslandPresentation.h"

#include "localization/Localized.h"

using namespace Qt::StringLiterals;

const DynamicIslandMetrics &DynamicIslandMetrics::expanded()
{
    // Values follow the order of the struct's fields. The body width must stay the outer width
    // minus two ears: 364 - 2 * 22 = 320, and for the compact form 160 - 2 * 14 = 132.
    static const DynamicIslandMetrics metrics{364, 136, 320, 22, 18, 14, 30, 36};
    return metrics;
}

const DynamicIslandMetrics &DynamicIslandMetrics::compact()
{
    static const DynamicIslandMetrics metrics{160, 36, 132, 14, 14, 7, 18, 22};
    return metrics;
}

const DynamicIslandMetrics &DynamicIslandMetrics::forExpansion(bool isExpanded)
{
    return isExpanded ? expanded() : compact();
}

QSizeF DynamicIslandPresentation::panelSize(bool isExpanded)
{
    const DynamicIslandMetrics &metrics = DynamicIslandMetrics::forExpansion(isExpanded);
    return {metrics.outerWidth, metrics.outerHeight};
}

QSizeF DynamicIslandPresentation::panelSize() const
{
    const QSizeF size = panelSize(isExpanded());
    // An open card showing the issue is 136 + 30 = 166 high; the pill never grows.
    return showsStorageIssue() ? QSizeF(size.width(), size.height() + storageIssueHeight) : size;
}

CervicalPostureState DynamicIslandPresentation::displayedPosture() const
{
    if (isMonitoring)
        return poseState;
    return CervicalPostureState::lookingStraight(CervicalPostureState::StraightDirection::center);
}

namespace {

struct CardTexts
{
    const char16_t *title;
    const char16_t *headline;
    const char16_t *status;
};

// Title, headline and status line by state; the product name heads the card while no session runs.
const CardTexts &cardTexts(const DynamicIslandPresentation &presentation)
{
    static constexpr CardTexts idle{u"", u"Zadadur", u"点击下方按钮开始"};
    static constexpr CardTexts severe{u"严重低头", u"颈椎前倾过大", u"立即调整坐姿，放松肩颈"};
    static constexpr CardTexts moderate{u"中度低头", u"请抬头回正", u"保持视线平视前方"};
    static constexpr CardTexts good{u"监测中", u"姿态良好", u"继续保持"};
    // Tested first because poseState may hold an alerting posture even while no session runs. Any
    // posture not named below gets the good texts.
    if (!presentation.isMonitoring)
        return idle;
    if (presentation.poseState == CervicalPostureState::cervicalSpineEmergency)
        return severe;
    if (presentation.poseState == CervicalPostureState::lookingDownSlightly)
        return moderate;
    return good;
}

} // namespace

QString DynamicIslandPresentation::titleKey() const
{
    // No length is passed, so the table's strings must be null-terminated, as literals are.
    return QString::fromUtf16(cardTexts(*this).title);
}

QString DynamicIslandPresentation::headlineKey() const
{
    return QString::fromUtf16(cardTexts(*this).headline);
}

QString DynamicIslandPresentation::statusTextKey() const
{
    return QString::fromUtf16(cardTexts(*this).status);
}

QString DynamicIslandPresentation::statusText() const
{
    return localized(statusTextKey());
}

double dynamicIslandTopOverhang(bool isExpanded)
{
    return isExpanded ? 4 : 6;
}

namespace {
QRectF panelFrame(const QRectF &screenGeometry, bool isExpanded, const QSizeF &size)
{
    // On a 1920-wide screen at the origin the 160x36 pill lands at x = 960 - 80 = 880, y = -6,
    // with 30 of its 36 pixels visible. The top does not depend on the height, so a storage issue
    // extends the card downward only.
    const double x = screenGeometry.center().x() - size.width() / 2;
    const double y = screenGeometry.top() - dynamicIslandTopOverhang(isExpanded);
    return {QPointF(x, y), size};
}
} // namespace

QRectF dynamicIslandPanelFrame(const QRectF &screenGeometry, bool isExpanded)
{
    return panelFrame(screenGeometry, isExpanded, DynamicIslandPresentation::panelSize(isExpanded));
}

QRectF dynamicIslandPanelFrame(const QRectF &screenGeometry, const DynamicIslandPresentation &presentation)
{
    return panelFrame(screenGeometry, presentation.isExpanded(), presentation.panelSize());
}
