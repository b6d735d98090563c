#pragma once
// The rules of the zodiac 2048 puzzle on its four-by-four board: dealing, placing a new tile, sliding and
// merging in one of four directions, and the test for a board on which nothing can move. tiles[row][column],
// row 0 at the top, column 0 at the left; 0 is an empty cell, any other value a power of two (2 or more).
// A plain value: the random source is handed in, so a test can pick every cell and value.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class Zodiac2048Board
{
public:
    static constexpr int gridSize = 4;
    static constexpr int victoryValue = 2048;
    using Tiles = std::array<std::array<int, gridSize>, gridSize>;
    // A uniform integer in 0 up to but not including bound (bound is at least 1).
    using RandomSource = std::function<std::uint32_t(std::uint32_t bound)>;
    enum class Direction { left, right, up, down };

    struct SlideResult
    {
        bool changed = false;
        // The value of every merge, line by line, nearest the edge first.
        std::vector<int> merges;
    };

    explicit Zodiac2048Board(RandomSource random);

    const Tiles &tiles() const { return m_tiles; }
    void setTiles(const Tiles &tiles) { m_tiles = tiles; }

    // An empty board with two new tiles.
    void deal();
    // A 2 (nine times in ten) or a 4 on a random empty cell; nothing on a full board.
    void spawnRandomTile();
    SlideResult slide(Direction direction);
    // Full, and no two neighbours in a row or column are equal.
    bool hasNoMovesLeft() const;

    friend bool operator==(const Zodiac2048Board &a, const Zodiac2048Board &b) { return a.m_tiles == b.m_tiles; }

private:
    RandomSource m_random;
    Tiles m_tiles{};
};
