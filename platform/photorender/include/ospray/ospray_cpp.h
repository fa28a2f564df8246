#pragma once

// The renderer's object wrappers.

#include <ospray/ospray.h>
#include <ospray/ospray_cpp/Camera.h>
#include <ospray/ospray_cpp/Data.h>
#include <ospray/ospray_cpp/Device.h>
#include <ospray/ospray_cpp/FrameBuffer.h>
#include <ospray/ospray_cpp/Future.h>
#include <ospray/ospray_cpp/GeometricModel.h>
#include <ospray/ospray_cpp/Geometry.h>
#include <ospray/ospray_cpp/Group.h>
#include <ospray/ospray_cpp/ImageOperation.h>
#include <ospray/ospray_cpp/Instance.h>
#include <ospray/ospray_cpp/Light.h>
#include <ospray/ospray_cpp/Material.h>
#include <ospray/ospray_cpp/Renderer.h>
#include <ospray/ospray_cpp/Texture.h>
#include <ospray/ospray_cpp/World.h>
#include <ospray/ospray_cpp/ext/rkcommon.h>
