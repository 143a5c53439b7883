/*
 * A fixed table gives each fare cell and its label their place, in three rows of 7, 8 and 8 cells.
 * Cells are numbered from 1, so cell 1 is element 0, and a number outside 1 to 23 would index past
 * the array.
 */
#pragma once

#include <array>

#include "options/fare_cells.h"

// Where the fare cells and their ticket-number labels stand on the panel, in twips.
struct FareCellPlace {
    // In every entry cellWidth is 285 times keta: 4 gives 1140 and 3 gives 855.
    int cellX, cellY, cellWidth, keta, labelX, labelY;
};

inline constexpr int kFareCellHeight = 435;
// Centres labels over the cells of the first row: 525 + (1140 - 780) / 2 = 705.
inline constexpr int kLabelWidth = 780;
inline constexpr int kLabelHeight = 240;

inline constexpr std::array<FareCellPlace, kFareCellCount> kFareCellPlaces{{
    {525, 1815, 1140, 4, 705, 1545},   {1770, 1815, 1140, 4, 1950, 1545},
    {3030, 1815, 1140, 4, 3210, 1545}, {4269, 1815, 855, 3, 4306, 1545},
    {5205, 1815, 855, 3, 5242, 1545},  {6141, 1815, 855, 3, 6178, 1545},
    {7080, 1815, 855, 3, 7117, 1545},  {525, 2595, 855, 3, 562, 2325},
    {1461, 2595, 855, 3, 1498, 2325},  {2397, 2595, 855, 3, 2434, 2325},
    {3333, 2595, 855, 3, 3370, 2325},  {4269, 2595, 855, 3, 4306, 2325},
    {5205, 2595, 855, 3, 5242, 2325},  {6141, 2595, 855, 3, 6178, 2325},
    {7080, 2595, 855, 3, 7117, 2325},  {525, 3375, 855, 3, 562, 3090},
    {1455, 3375, 855, 3, 1498, 3090},  {2400, 3375, 855, 3, 2434, 3090},
    {3330, 3375, 855, 3, 3370, 3090},  {4275, 3375, 855, 3, 4306, 3090},
    {5205, 3375, 855, 3, 5242, 3090},  {6135, 3375, 855, 3, 6178, 3090},
    {7080, 3375, 855, 3, 7117, 3090},
}};

// Fare cell i (1 to 23).
constexpr const FareCellPlace& fareCellPlace(int i) { return kFareCellPlaces[i - 1]; }
