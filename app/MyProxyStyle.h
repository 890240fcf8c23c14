#pragma once
#include <QProxyStyle>

namespace qWidgetUtil {
// The platform's default style, without focus rectangles.
class MyProxyStyle : public QProxyStyle
{
public:
    ~MyProxyStyle() override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};
} // namespace qWidgetUtil
