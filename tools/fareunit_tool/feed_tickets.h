#pragma once

#include <optional>
#include <vector>

// Ticket numbers of the boarding stops of a trip, worked out from its fares.

// The fare from stop i to each later stop j at [i][j]; nothing where no rule applies.
using FareTable = std::vector<std::vector<std::optional<int>>>;

// One number a boarding stop, 1, 2, 3 ... in running order; 0 for the others.
std::vector<int> ticketsByStop(const std::vector<bool>& boards);

// One number a fare stage: a boarding stop shares the number of the boarding stop before it when
// the fares from both to every stop after it are the same (a missing fare matching only a missing
// one), so that pricing the number from its first stop is exact for everyone holding it.
std::vector<int> ticketsByStage(const std::vector<bool>& boards, const FareTable& fares);

// The highest number issued.
int highestTicket(const std::vector<int>& tickets);
