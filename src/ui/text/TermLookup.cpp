/*
 * Passes each request on to the terms of the current device and keeps no texts itself. Its one
 * lasting tie is the connection made on construction, which turns a change of the terms into
 * `changed`.
 */
#include "ui/text/TermLookup.h"

#include "device/Device.h"

namespace ui {

TermLookup::TermLookup() {
    connect(&device::Current().terms, &device::Terms::OnChanged, this, &TermLookup::changed);
}

QString TermLookup::Language() const {
    return device::Current().terms.Language();
}

QString TermLookup::Translate(const QString& term, const QVariantMap& parameters) const {
    const device::Terms& terms = device::Current().terms;
    // An empty term or one ending in "/", such as "Menu/", is still translated but draws no
    // warning.
    const bool namesATerm = !term.isEmpty() && !term.endsWith('/');
    if (namesATerm && !terms.Has(term)) qWarning("A view asks for the unknown term \"%s\".", qUtf8Printable(term));

    device::TermParameters texts;
    // Values go in as plain text, so a number 3 becomes "3".
    for (const auto& [name, value] : parameters.asKeyValueRange()) texts.insert(name, value.toString());
    return terms.Translate(term, texts);
}

QString TermLookup::Upper(const QString& text) const {
    return device::Current().terms.Upper(text);
}

QString TermLookup::Number(double value, int decimals) const {
    return device::Current().terms.Numbers().Fixed(value, decimals);
}

}  // namespace ui
