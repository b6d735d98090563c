/*
 * Holds the grid and applies moves to it. A slide handles all four directions with one routine, by
 * reading each row or column from the edge the tiles move to. It places no new tile itself: the
 * caller learns from the result whether anything moved and calls spawnRandomTile separately.
 */
#include "Zodiac2048Board.h"

#include <utility>

Zodiac2048Board::Zodiac2048Board(RandomSource random) : m_random(std::move(random)) {}

void Zodiac2048Board::deal()
{
    // Emptied first, as spawnRandomTile fills only empty cells; the second tile therefore never
    // replaces the first.
    m_tiles = Tiles{};
    spawnRandomTile();
    spawnRandomTile();
}

void Zodiac2048Board::spawnRandomTile()
{
    std::vector<std::pair<int, int>> empty;
    for (int row = 0; row < gridSize; ++row) {
        for (int column = 0; column < gridSize; ++column) {
            if (m_tiles[row][column] == 0)
                empty.emplace_back(row, column);
        }
    }
    if (empty.empty())
        return;
    // The source is asked for the cell first and the value second, an order that scripted sources
    // depend on. The modulo keeps the index in range whatever the source returns.
    const auto [row, column] = empty[m_random(std::uint32_t(empty.size())) % empty.size()];
    m_tiles[row][column] = m_random(10) == 9 ? 4 : 2;
}

Zodiac2048Board::SlideResult Zodiac2048Board::slide(Direction direction)
{
    SlideResult result;
    const bool horizontal = direction == Direction::left || direction == Direction::right;
    const bool towardsEnd = direction == Direction::right || direction == Direction::down;
    for (int line = 0; line < gridSize; ++line) {
        // Cell i of the line, counted from the edge the tiles move to.
        auto cell = [&](int i) -> int & {
            // Moving right, cell 0 is column 3 and cell 3 is column 0.
            const int along = towardsEnd ? gridSize - 1 - i : i;
            return horizontal ? m_tiles[line][along] : m_tiles[along][line];
        };
        std::vector<int> values;
        std::array<int, gridSize> before{};
        for (int i = 0; i < gridSize; ++i) {
            before[i] = cell(i);
            if (before[i] != 0)
                values.push_back(before[i]);
        }
        std::array<int, gridSize> after{};
        int written = 0;
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i + 1 < values.size() && values[i] == values[i + 1]) {
                const int sum = values[i] * 2;
                after[written++] = sum;
                result.merges.push_back(sum);
                // Skips the partner, so a merged tile does not merge again in the same slide: 2 2
                // 4 0 moved left gives 4 4 0 0, not 8. With 2 2 2 0 the pair nearest the edge
                // merges, giving 4 2 0 0.
                ++i;
            } else {
                after[written++] = values[i];
            }
        }
        if (after != before)
            result.changed = true;
        for (int i = 0; i < gridSize; ++i)
            cell(i) = after[i];
    }
    return result;
}

bool Zodiac2048Board::hasNoMovesLeft() const
{
    for (int row = 0; row < gridSize; ++row) {
        for (int column = 0; column < gridSize; ++column) {
            const int value = m_tiles[row][column];
            if (value == 0)
                return false;
            // Looking only right and down is enough, since each neighbouring pair is met from its
            // left or upper cell.
            if (column + 1 < gridSize && m_tiles[row][column + 1] == value)
                return false;
            if (row + 1 < gridSize && m_tiles[row + 1][column] == value)
                return false;
        }
    }
    return true;
}
