// What the fence must stop: a Qt Core library's header that takes a widget header by its module's name.
#pragma once

#include <QtWidgets/QSizePolicy>
