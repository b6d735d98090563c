// The board as a plain value: sliding and merging in the four directions, dealing and placing tiles
// with a scripted random source, the game-over test; the picture names of the tile values.
#include "zodiac2048/Zodiac2048Board.h"
#include "zodiac2048/Zodiac2048Sounds.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <deque>

namespace {

using Direction = Zodiac2048Board::Direction;
using Line = std::array<int, 4>;

// Names a direction for the trace messages. Down leaves the switch and falls to the last return,
// so the function returns on each path without a default, and compilers can still warn about a
// direction not handled.
const char *name(Direction direction)
{
    switch (direction) {
    case Direction::left: return "left";
    case Direction::right: return "right";
    case Direction::up: return "up";
    case Direction::down: break;
    }
    return "down";
}

// The line in row 1 (read left to right) for a horizontal move, in column 2 (read top to bottom) for a
// vertical one; every other cell is empty.
Zodiac2048Board::Tiles boardWithLine(Direction direction, const Line &line)
{
    // The braces set all cells to zero, which stands for an empty cell.
    Zodiac2048Board::Tiles tiles{};
    for (int i = 0; i < 4; ++i) {
        if (direction == Direction::left || direction == Direction::right)
            tiles[1][i] = line[i];
        else
            tiles[i][2] = line[i];
    }
    return tiles;
}

// Gives out the listed draws in order, then zeros once the list has run out. The queue sits behind
// a shared pointer, so copies of the returned function go on through one script and do not each
// replay it from the start.
Zodiac2048Board::RandomSource scripted(std::deque<std::uint32_t> values)
{
    auto queue = std::make_shared<std::deque<std::uint32_t>>(std::move(values));
    return [queue](std::uint32_t bound) {
        if (queue->empty())
            return std::uint32_t(0);
        const std::uint32_t value = queue->front();
        queue->pop_front();
        // A draw must be below the bound the board asks for. This catches a script that has fallen
        // out of step with the board's draws, such as a cell number read as a smaller draw.
        EXPECT_LT(value, bound);
        return value;
    };
}

// One line before and after a move. The merges hold the values of the newly made tiles, so 4, 4, 8
// sliding to 8, 8 lists a single 8: the other was there already.
struct SlideCase
{
    Direction direction;
    Line before;
    Line after;
    std::vector<int> merges;
    bool changed;
};

TEST(Zodiac2048Board, SlidesAndMergesEveryLineTowardsTheEdge)
{
    const SlideCase cases[] = {
        {Direction::left, {2, 2, 2, 2}, {4, 4, 0, 0}, {4, 4}, true},
        {Direction::right, {2, 2, 2, 2}, {0, 0, 4, 4}, {4, 4}, true},
        {Direction::up, {2, 2, 2, 2}, {4, 4, 0, 0}, {4, 4}, true},
        {Direction::down, {2, 2, 2, 2}, {0, 0, 4, 4}, {4, 4}, true},
        // Three equal tiles: the two nearest the edge merge.
        {Direction::left, {2, 2, 2, 0}, {4, 2, 0, 0}, {4}, true},
        {Direction::right, {2, 2, 2, 0}, {0, 0, 2, 4}, {4}, true},
        {Direction::up, {2, 2, 2, 0}, {4, 2, 0, 0}, {4}, true},
        {Direction::down, {2, 2, 2, 0}, {0, 0, 2, 4}, {4}, true},
        // A merged tile does not merge again in the same move.
        {Direction::left, {4, 4, 8, 0}, {8, 8, 0, 0}, {8}, true},
        {Direction::down, {0, 8, 4, 4}, {0, 0, 8, 8}, {8}, true},
        {Direction::left, {2, 0, 2, 0}, {4, 0, 0, 0}, {4}, true},
        {Direction::up, {0, 2, 0, 2}, {4, 0, 0, 0}, {4}, true},
        {Direction::right, {2, 0, 0, 0}, {0, 0, 0, 2}, {}, true},
        {Direction::left, {1024, 1024, 1024, 1024}, {2048, 2048, 0, 0}, {2048, 2048}, true},
        // Nothing to move or merge.
        {Direction::left, {2, 4, 8, 16}, {2, 4, 8, 16}, {}, false},
        {Direction::right, {0, 0, 2, 4}, {0, 0, 2, 4}, {}, false},
        {Direction::up, {8, 0, 0, 0}, {8, 0, 0, 0}, {}, false},
        {Direction::down, {0, 0, 0, 0}, {0, 0, 0, 0}, {}, false},
    };
    for (const SlideCase &c : cases) {
        SCOPED_TRACE(testing::Message() << name(c.direction) << " " << c.before[0] << "," << c.before[1] << ","
                                        << c.before[2] << "," << c.before[3]);
        // Sliding places no tile of its own, so the script can be empty; a new tile would break
        // the comparison below.
        Zodiac2048Board board(scripted({}));
        board.setTiles(boardWithLine(c.direction, c.before));
        const Zodiac2048Board::SlideResult result = board.slide(c.direction);
        // Comparing the whole board also proves that the cells outside the line stay empty.
        EXPECT_EQ(board.tiles(), boardWithLine(c.direction, c.after));
        EXPECT_EQ(result.merges, c.merges);
        EXPECT_EQ(result.changed, c.changed);
    }
}

TEST(Zodiac2048Board, SlidesEveryLineOfTheBoardInOneMove)
{
    Zodiac2048Board board(scripted({}));
    // In the third row the first two eights merge across the gap into 16 and the last eight moves
    // up beside it.
    board.setTiles({{{2, 2, 0, 0}, {0, 4, 0, 4}, {8, 0, 8, 8}, {0, 0, 0, 0}}});
    const Zodiac2048Board::SlideResult result = board.slide(Direction::left);
    EXPECT_EQ(board.tiles(), (Zodiac2048Board::Tiles{{{4, 0, 0, 0}, {8, 0, 0, 0}, {16, 8, 0, 0}, {0, 0, 0, 0}}}));
    // Merges are listed row by row from the top: 4, then 8, then 16.
    EXPECT_EQ(result.merges, (std::vector<int>{4, 8, 16}));
}

TEST(Zodiac2048Board, PlacesTwosAndFoursOnTheDrawnEmptyCell)
{
    // Cells are counted row by row over the empty ones; a draw of 9 out of 10 makes a 4.
    Zodiac2048Board board(scripted({0, 3, 13, 9}));
    // Each tile takes two draws, first the cell and then the value. Here 0 and 3 put a 2 in the
    // first cell, then 13 and 9 put a 4 in the fourteenth of the fifteen cells left.
    board.deal();
    Zodiac2048Board::Tiles expected{};
    expected[0][0] = 2;
    expected[3][2] = 4; // the 14th empty cell once (0,0) is taken
    EXPECT_EQ(board.tiles(), expected);

    Zodiac2048Board::Tiles almostFull;
    for (auto &row : almostFull)
        row.fill(8);
    // With one empty cell, 0 is the sole valid cell draw. The 8 that follows is the highest draw
    // that still makes a 2.
    almostFull[2][1] = 0;
    board = Zodiac2048Board(scripted({0, 8}));
    board.setTiles(almostFull);
    board.spawnRandomTile();
    EXPECT_EQ(board.tiles()[2][1], 2);
    board.spawnRandomTile(); // full: nothing happens
    EXPECT_EQ(board.tiles()[2][1], 2);
}

TEST(Zodiac2048Board, AboutOneSystemRandomTileInTenIsAFour)
{
    Zodiac2048Board board([](std::uint32_t bound) { return QRandomGenerator::system()->bounded(bound); });
    int fours = 0;
    // About 2000 fours are expected. The limits of 1600 and 2400 lie more than nine standard
    // deviations away, so chance will practically never fail the test.
    const int spawns = 20000;
    for (int i = 0; i < spawns; ++i) {
        // Emptying the board before each spawn keeps it from filling up and lets the test check
        // that exactly one tile was placed.
        board.setTiles({});
        board.spawnRandomTile();
        int placed = 0;
        for (const auto &row : board.tiles()) {
            for (const int value : row) {
                if (value != 0) {
                    ++placed;
                    fours += value == 4;
                    EXPECT_TRUE(value == 2 || value == 4);
                }
            }
        }
        ASSERT_EQ(placed, 1);
    }
    // Binomial, p = 0.1: the standard deviation is about 42 tiles; the bound is wide.
    EXPECT_GT(fours, spawns * 8 / 100);
    EXPECT_LT(fours, spawns * 12 / 100);
}

TEST(Zodiac2048Board, IsStuckOnlyWhenFullWithoutEqualNeighbours)
{
    // Twos and fours alternate like a chessboard, so no neighbours are equal. Each case overwrites
    // one cell: the first writes the value already there, one empties a corner, and the others
    // write the opposite value, such as a 4 at row 1, column 3, which then equals the 4 to its
    // left.
    const Zodiac2048Board::Tiles stuck{{{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 4}, {4, 2, 4, 2}}};
    struct Case
    {
        const char *what;
        int row, column, value;
        bool noMovesLeft;
    } cases[] = {
        {"full, no equal neighbours", 0, 0, 2, true},
        {"one empty cell", 3, 3, 0, false},
        {"an equal pair in a row", 1, 3, 4, false},
        {"an equal pair in a column", 3, 0, 2, false},
        {"an equal pair in the last column", 3, 3, 4, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Zodiac2048Board::Tiles tiles = stuck;
        tiles[c.row][c.column] = c.value;
        Zodiac2048Board board(scripted({}));
        board.setTiles(tiles);
        EXPECT_EQ(board.hasNoMovesLeft(), c.noMovesLeft);
    }
}

TEST(Zodiac2048Pictures, NamesTheZodiacAnimalOfEachTile)
{
    // The powers of two from 2 to 2048 have a name. Zero, one, a negative number, a value between
    // powers and the next power, 4096, must give nullopt instead of a wrong picture.
    const std::pair<int, std::optional<QString>> cases[] = {
        {0, std::nullopt},  {1, std::nullopt},   {2, "Rat"},        {4, "Ox"},          {8, "Tiger"},
        {16, "Rabbit"},     {32, "Dragon"},      {64, "Snake"},     {128, "Horse"},     {256, "Goat"},
        {512, "Monkey"},    {1024, "Rooster"},   {2048, "Dog"},     {3, std::nullopt},  {4096, std::nullopt},
        {-2, std::nullopt},
    };
    for (const auto &[value, expected] : cases)
        EXPECT_EQ(zodiacImageName(value), expected) << value;
}

} // namespace
