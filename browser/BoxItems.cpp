#include "BoxItems.h"

#include "Cp1252.h"

int BoxItems::indexOf(const QString& text) const {
    const int n = count();
    for (int i = 0; i < n; ++i)
        if (this->text(i) == text)
            return i;
    return -1;
}

QStringList BoxItems::all() const {
    QStringList r;
    const int n = count();
    r.reserve(n);
    for (int i = 0; i < n; ++i)
        r.append(text(i));
    return r;
}

QString RegisterItems::text(int index) const {
    if (index < 0 || index >= count())
        return {};
    if (index < m_offset)
        return m_first;
    return cp1252::decode(m_texts[static_cast<std::size_t>(index - m_offset)]);
}
