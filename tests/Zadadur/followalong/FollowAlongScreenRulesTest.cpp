// Where the follow-along screen's camera panel stands and when its combo chip shows.
#include "followalong/FollowAlongScreenRules.h"

#include <gtest/gtest.h>

#include <optional>

using Rules = FollowAlongScreenRules;

// The centre is clamped for a panel of 240 x 220: x runs from 120 to the width less 120, y from
// 110 to the height less 110. On 800 x 600 the point (5000, 900) becomes (680, 490). Where the
// area is smaller than the panel the lower limit wins, so a width of 200 gives 120 and not 80.
TEST(FollowAlongScreenRules, PanelStandsInsideTheArea)
{
    struct Case
    {
        const char *what;
        std::optional<QPointF> dragged; // none: the default corner
        QSizeF area;
        QPointF expected;
        // Goes into the default corner only, so a dragged panel stays where it was put in either
        // reading direction.
        bool rightToLeft = false;
    };
    // The default corner keeps 16 from the edges: x = 120 + 16 = 136 and y = 600 - 110 - 16 = 474,
    // mirrored to x = 800 - 136 = 664.
    const Case cases[] = {
        {"default corner of 800 x 600", std::nullopt, {800, 600}, {136, 474}},
        {"default corner of a low area", std::nullopt, {800, 200}, {136, 110}},
        {"default corner of 800 x 600 read from the right", std::nullopt, {800, 600}, {664, 474}, true},
        {"default corner read from the right of an area narrower than 240", std::nullopt, {200, 600}, {120, 474}, true},
        {"dragged, read from the right", QPointF(400, 300), {800, 600}, {400, 300}, true},
        {"inside stays", QPointF(400, 300), {800, 600}, {400, 300}},
        {"past the left and top edges", QPointF(-500, -40), {800, 600}, {120, 110}},
        {"past the right and bottom edges", QPointF(5000, 900), {800, 600}, {680, 490}},
        {"pulled back in after the area shrank", QPointF(680, 490), {500, 400}, {380, 290}},
        {"narrower than 240: at the left edge", QPointF(300, 300), {200, 600}, {120, 300}},
        {"lower than 220: at the top edge", QPointF(300, 300), {800, 150}, {300, 110}},
        {"both too small", QPointF(-10, 900), {100, 100}, {120, 110}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Rules::clampPanelCenter(c.dragged.value_or(Rules::defaultPanelCenter(c.area, c.rightToLeft)), c.area), c.expected);
    }
}

TEST(FollowAlongScreenRules, ComboChipWindow)
{
    struct Case
    {
        int combo;
        double sinceLastHit;
        bool shown;
    };
    // The chip needs a combo of 3 or more and a last hit less than 1.5 s ago: 1.49 s still shows
    // it, exactly 1.5 s does not.
    const Case cases[] = {
        {0, 0, false}, {2, 0.1, false}, {3, 0, true}, {3, 1.4, true}, {7, 1.49, true},
        {3, 1.5, false}, {12, 1.6, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.combo << " after " << c.sinceLastHit << " s");
        EXPECT_EQ(Rules::showsComboChip(c.combo, 500, 500 + c.sinceLastHit), c.shown);
    }
}
