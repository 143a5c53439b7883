#pragma once

#include <QStringList>

// The twelve numbering styles of the ticket-number labels, as the options list offers them, in
// position order: "1,2,3... 23 （既定の表示）", "0,1,2... 22", ...
QStringList numberingStyleItems();
