/*
 * Makes an SVG icon engine, adding any named file as its Normal, Off drawing.
 */
#include "pluginiconesvg.h"

#include "motoreiconesvg.h"

QIconEngine* PluginIconeSvg::create(const QString& fileName)
{
    auto* engine = new MotoreIconeSvg;
    if (!fileName.isEmpty())
        engine->addFile(fileName, QSize(), QIcon::Normal, QIcon::Off);
    return engine;
}
