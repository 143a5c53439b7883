#pragma once

// The ticket preview of the control panel; drawn through the chosen ticket plug-in.
namespace preview {}
