/*
 * Numbers the boarding stops of a trip, one number a stop or one a fare stage, leaving 0 where
 * nobody boards.
 */
#include "tools/fareunit_tool/feed_tickets.h"

#include <algorithm>

std::vector<int> ticketsByStop(const std::vector<bool>& boards) {
    std::vector<int> tickets(boards.size(), 0);
    int next = 0;
    for (std::size_t k = 0; k < boards.size(); ++k)
        if (boards[k]) tickets[k] = ++next;
    return tickets;
}

std::vector<int> ticketsByStage(const std::vector<bool>& boards, const FareTable& fares) {
    const std::size_t n = boards.size();
    std::vector<int> tickets(n, 0);
    int next = 0;
    std::optional<std::size_t> previous;
    for (std::size_t k = 0; k < n; ++k) {
        if (!boards[k]) continue;
        bool same = previous.has_value();
        // Only stops after k count. The last stop has none, so if it boards it shares the number
        // of the boarding stop before it.
        for (std::size_t j = k + 1; same && j < n; ++j) same = fares[*previous][j] == fares[k][j];
        tickets[k] = same ? tickets[*previous] : ++next;
        previous = k;
    }
    return tickets;
}

int highestTicket(const std::vector<int>& tickets) {
    return tickets.empty() ? 0 : *std::max_element(tickets.begin(), tickets.end());
}
