// The hicolor sizes that desktops pick Hartwood's menu icon from; the packaging tests expect each.
#pragma once

inline constexpr int HicolorIconSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};
