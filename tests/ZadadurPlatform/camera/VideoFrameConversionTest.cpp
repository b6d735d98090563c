// Camera pictures in the pixel formats cameras offer, turned into BGRA.
#include "camera/VideoFrameConversion.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Fills plane p of a frame: (plane, row pointer, row index) for each row.
using RowFiller = std::function<void(int plane, uchar *row, int rowIndex)>;

// Builds a frame in memory and lets the filler write it row by row. EXPECT_TRUE is used for the
// mapping because the ASSERT macros need a function that returns void.
QVideoFrame makeFrame(QVideoFrameFormat::PixelFormat format, int width, int height, const RowFiller &fill)
{
    QVideoFrame frame(QVideoFrameFormat(QSize(width, height), format));
    EXPECT_TRUE(frame.map(QVideoFrame::WriteOnly));
    for (int plane = 0; plane < frame.planeCount(); ++plane) {
        // The number of rows is worked out per plane: in a 4:2:0 picture 6 rows high, the luma
        // plane has 6 rows and a chroma plane 3. Stepping by bytesPerLine rather than by the
        // picture's width keeps the rows right when lines are padded.
        const int rows = frame.mappedBytes(plane) / frame.bytesPerLine(plane);
        for (int row = 0; row < rows; ++row)
            fill(plane, frame.bits(plane) + static_cast<qsizetype>(row) * frame.bytesPerLine(plane), row);
    }
    // The write mapping has to end before the frame is handed on, or the conversion could not map
    // it for reading.
    frame.unmap();
    return frame;
}

// Repeats a pattern of bytes along a row.
void repeat(uchar *row, int bytes, std::initializer_list<uchar> pattern)
{
    // The length is in bytes, not pixels, and the pattern must not be empty because of the modulo.
    // For example, 16 bytes with a pattern of 4 give four full groups.
    for (int i = 0; i < bytes; ++i)
        row[i] = *(pattern.begin() + i % pattern.size());
}

struct ConversionCase
{
    // Also used as the test's name suffix, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char *label;
    QVideoFrameFormat::PixelFormat format;
    RowFiller fill;
    cv::Vec4b expected; // B, G, R, A
    // Largest difference allowed per channel: 0 where bytes are only reordered or copied, 3 where
    // YUV arithmetic rounds.
    int tolerance;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ConversionCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ConversionCase &c, std::ostream *out)
{
    *out << c.label;
}

class VideoFrameConversion : public testing::TestWithParam<ConversionCase>
{
};

// Both sizes are even, so subsampled chroma divides exactly: 4 samples in a row and, for 4:2:0, 3
// rows.
constexpr int width = 8;
constexpr int height = 6;

// Red, green, blue 200, 100, 50 with alpha (or filler) 7 in the format's byte order.
RowFiller packed(std::initializer_list<uchar> pixel)
{
    // The bytes are copied into a vector because the initializer list's storage ends with the
    // call, while the filler runs later. The pixel must have four bytes, since the index runs from
    // 0 to 3.
    return [bytes = std::vector<uchar>(pixel)](int, uchar *row, int) {
        for (int i = 0; i < width * 4; ++i)
            row[i] = bytes[i % 4];
    };
}

// BT.601 limited range: Y 81, U 90, V 240 is pure red.
constexpr uchar redY = 81, redU = 90, redV = 240;

TEST_P(VideoFrameConversion, GivesOpaqueBGRA)
{
    const ConversionCase &c = GetParam();
    const cv::Mat bgra = convertVideoFrameToBGRA(makeFrame(c.format, width, height, c.fill));
    // Type and size are asserted first, because reading pixels as cv::Vec4b is valid only for four
    // 8-bit channels and points inside the picture.
    ASSERT_EQ(bgra.type(), CV_8UC4);
    ASSERT_EQ(bgra.size(), cv::Size(width, height));
    // Two opposite corners and one inner pixel; the last corner would show a wrong stride or a
    // plane that ends too early.
    for (const cv::Point at : {cv::Point(0, 0), cv::Point(width - 1, height - 1), cv::Point(3, 2)}) {
        const cv::Vec4b pixel = bgra.at<cv::Vec4b>(at);
        for (int channel = 0; channel < 4; ++channel)
            EXPECT_NEAR(pixel[channel], c.expected[channel], c.tolerance) << "channel " << channel << " at " << at.x << "," << at.y;
    }
}

// The filler byte 7 must become 255 in the X formats, while the formats with real alpha keep the
// 7, as in the next constant.
const cv::Vec4b opaqueColour{50, 100, 200, 255};
const cv::Vec4b translucentColour{50, 100, 200, 7};
// From Y 81, U 90, V 240: red is 1.164 × 65 + 1.596 × 112 ≈ 254, while green and blue come out
// just below 0 and are clamped. The tolerance of 3 covers the missing step to 255.
const cv::Vec4b red{0, 0, 255, 255};

// Each packed case lists its bytes in memory order: ARGB is 7, 200, 100, 50 and must come out as B
// 50, G 100, R 200, A 7. The planar cases write chroma rows of half the width, one plane each for
// U and V.
INSTANTIATE_TEST_SUITE_P(
    Table, VideoFrameConversion,
    testing::Values(
        ConversionCase{"BGRA", QVideoFrameFormat::Format_BGRA8888, packed({50, 100, 200, 7}), translucentColour, 0},
        ConversionCase{"BGRX", QVideoFrameFormat::Format_BGRX8888, packed({50, 100, 200, 7}), opaqueColour, 0},
        ConversionCase{"RGBA", QVideoFrameFormat::Format_RGBA8888, packed({200, 100, 50, 7}), translucentColour, 0},
        ConversionCase{"RGBX", QVideoFrameFormat::Format_RGBX8888, packed({200, 100, 50, 7}), opaqueColour, 0},
        ConversionCase{"ARGB", QVideoFrameFormat::Format_ARGB8888, packed({7, 200, 100, 50}), translucentColour, 0},
        ConversionCase{"XRGB", QVideoFrameFormat::Format_XRGB8888, packed({7, 200, 100, 50}), opaqueColour, 0},
        ConversionCase{"ABGR", QVideoFrameFormat::Format_ABGR8888, packed({7, 50, 100, 200}), translucentColour, 0},
        ConversionCase{"XBGR", QVideoFrameFormat::Format_XBGR8888, packed({7, 50, 100, 200}), opaqueColour, 0},
        ConversionCase{"YUYV", QVideoFrameFormat::Format_YUYV,
                       [](int, uchar *row, int) { repeat(row, width * 2, {redY, redU, redY, redV}); }, red, 3},
        ConversionCase{"UYVY", QVideoFrameFormat::Format_UYVY,
                       [](int, uchar *row, int) { repeat(row, width * 2, {redU, redY, redV, redY}); }, red, 3},
        ConversionCase{"NV12", QVideoFrameFormat::Format_NV12,
                       [](int plane, uchar *row, int) {
                           // Plane 1 interleaves U and V: 4 pairs take 8 bytes, so its rows are as
                           // long as the luma rows.
                           if (plane == 0)
                               repeat(row, width, {redY});
                           else
                               repeat(row, width, {redU, redV});
                       },
                       red, 3},
        ConversionCase{"NV21", QVideoFrameFormat::Format_NV21,
                       [](int plane, uchar *row, int) {
                           // Same layout as NV12 with V before U; swapped chroma would turn the
                           // red into another colour.
                           if (plane == 0)
                               repeat(row, width, {redY});
                           else
                               repeat(row, width, {redV, redU});
                       },
                       red, 3},
        ConversionCase{"I420", QVideoFrameFormat::Format_YUV420P,
                       [](int plane, uchar *row, int) { repeat(row, plane == 0 ? width : width / 2, {plane == 0 ? redY : plane == 1 ? redU : redV}); },
                       red, 3},
        ConversionCase{"YV12", QVideoFrameFormat::Format_YV12,
                       [](int plane, uchar *row, int) { repeat(row, plane == 0 ? width : width / 2, {plane == 0 ? redY : plane == 1 ? redV : redU}); },
                       red, 3},
        ConversionCase{"Grey", QVideoFrameFormat::Format_Y8, [](int, uchar *row, int) { repeat(row, width, {90}); },
                       cv::Vec4b(90, 90, 90, 255), 0}),
    [](const testing::TestParamInfo<ConversionCase> &info) { return info.param.label; });

// A plain TEST can share this name with the fixture, because the parameterised tests are
// registered under "Table/VideoFrameConversion".
TEST(VideoFrameConversion, KeepsRowsApartWhenLinesArePadded)
{
    // Row r is filled with grey level 10 × r: rows must come out in order and unskewed.
    const QVideoFrame frame = makeFrame(QVideoFrameFormat::Format_BGRA8888, 5, 4, [](int, uchar *row, int index) {
        // Only the 5 × 4 = 20 picture bytes are written; any padding after them is left alone and
        // must not reach the result.
        repeat(row, 5 * 4, {uchar(10 * index), uchar(10 * index), uchar(10 * index), 255});
    });
    const cv::Mat bgra = convertVideoFrameToBGRA(frame);
    ASSERT_EQ(bgra.size(), cv::Size(5, 4));
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(bgra.at<cv::Vec4b>(row, 4), cv::Vec4b(10 * row, 10 * row, 10 * row, 255));
}

TEST(VideoFrameConversion, GivesNothingForAnInvalidFrame)
{
    // A default-constructed frame has no pixels to map; the answer is an empty matrix.
    EXPECT_TRUE(convertVideoFrameToBGRA(QVideoFrame()).empty());
}

} // namespace
