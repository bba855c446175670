#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <string_view>
#include <vector>

// The items of a drop-down box. A register's lists run to tens of thousands of names; they are
// decoded only when the box shows them, not all at once when the register is loaded.
class BoxItems {
public:
    virtual ~BoxItems() = default;
    virtual int count() const = 0;
    virtual QString text(int index) const = 0;

    // The first item whose text equals text exactly, -1 when none does.
    int indexOf(const QString& text) const;
    QStringList all() const;
};

// Items the program writes itself ("Any", the month names, the days).
class TextItems final : public BoxItems {
public:
    explicit TextItems(QStringList texts) : m_texts(std::move(texts)) {}
    int count() const override { return static_cast<int>(m_texts.size()); }
    QString text(int index) const override { return m_texts.value(index); }

private:
    QStringList m_texts;
};

// Items that are register bytes, decoded as Windows-1252 when asked for; a first item may go before
// them (the year box's "Any"). owner keeps the texts alive as long as the box holds the items.
class RegisterItems final : public BoxItems {
public:
    RegisterItems(std::shared_ptr<const void> owner, const std::vector<std::string_view>& texts,
                  QString first = {})
        : m_owner(std::move(owner)), m_texts(texts), m_first(std::move(first)),
          m_offset(m_first.isNull() ? 0 : 1) {}
    int count() const override { return static_cast<int>(m_texts.size()) + m_offset; }
    QString text(int index) const override;

private:
    std::shared_ptr<const void> m_owner;
    const std::vector<std::string_view>& m_texts;
    QString m_first;
    int m_offset;
};

using BoxItemsPtr = std::shared_ptr<const BoxItems>;
