#pragma once

#include <QIcon>

// The previous and next buttons' picture: a white arrow on a green disc, drawn here at any size. It
// owes nothing to the desktop's icon theme, whose arrows some dark themes draw as faint dotted glyphs,
// so it reads the same on light and dark buttons.
QIcon arrowIcon(Qt::ArrowType direction);
