#pragma once

#include "settings/frm_option_layout.h"

class OptionPageBuilder;

// The contents of the six pages of the options dialog, each page in its frames.
void layOutFoldersPage(OptionPageBuilder& b);                         // page 0
void layOutLabelsPage(OptionPageBuilder& b);                          // page 1
void layOutDigitsPage(OptionPageBuilder& b, OptionDialogParts& out);  // page 2, the preview cell
void layOutStopNamePage(OptionPageBuilder& b);                        // page 3
void layOutSoundPage(OptionPageBuilder& b, OptionDialogParts& out);   // page 4, its two frames
void layOutPreviewPage(OptionPageBuilder& b);                         // page 5
