#pragma once

// The C interface of the photoreal renderer: objects made by kind, named and
// typed parameters, commit, reference counts. Handles are opaque; a null
// handle means the kind is unknown or no device is current.

#include <cstdint>

typedef enum
{
    OSP_UNKNOWN = 0,
    OSP_DEVICE,
    OSP_VOID_PTR,
    OSP_BOOL,
    OSP_OBJECT,
    OSP_CAMERA,
    OSP_DATA,
    OSP_FRAMEBUFFER,
    OSP_GEOMETRIC_MODEL,
    OSP_GEOMETRY,
    OSP_GROUP,
    OSP_IMAGE_OPERATION,
    OSP_INSTANCE,
    OSP_LIGHT,
    OSP_MATERIAL,
    OSP_RENDERER,
    OSP_TEXTURE,
    OSP_WORLD,
    OSP_STRING,
    OSP_CHAR,
    OSP_UCHAR,
    OSP_VEC2UC,
    OSP_VEC3UC,
    OSP_VEC4UC,
    OSP_SHORT,
    OSP_USHORT,
    OSP_INT,
    OSP_VEC2I,
    OSP_VEC3I,
    OSP_VEC4I,
    OSP_UINT,
    OSP_VEC2UI,
    OSP_VEC3UI,
    OSP_VEC4UI,
    OSP_LONG,
    OSP_ULONG,
    OSP_FLOAT,
    OSP_VEC2F,
    OSP_VEC3F,
    OSP_VEC4F,
    OSP_DOUBLE,
    OSP_AFFINE3F
} OSPDataType;

typedef enum
{
    OSP_NO_ERROR = 0,
    OSP_UNKNOWN_ERROR,
    OSP_INVALID_ARGUMENT,
    OSP_INVALID_OPERATION,
    OSP_OUT_OF_MEMORY
} OSPError;

typedef enum
{
    OSP_DEVICE_VERSION = 0,
    OSP_DEVICE_VERSION_MAJOR,
    OSP_DEVICE_VERSION_MINOR,
    OSP_DEVICE_VERSION_PATCH,
    OSP_DEVICE_SO_VERSION
} OSPDeviceProperty;

typedef enum
{
    OSP_TEXTURE_RGBA8 = 0,
    OSP_TEXTURE_SRGBA,
    OSP_TEXTURE_RGBA32F,
    OSP_TEXTURE_FORMAT_INVALID = 255
} OSPTextureFormat;

typedef enum
{
    OSP_TEXTURE_FILTER_LINEAR = 0,
    OSP_TEXTURE_FILTER_NEAREST = 1
} OSPTextureFilter;

typedef enum
{
    OSP_INTENSITY_QUANTITY_RADIANCE = 0,
    OSP_INTENSITY_QUANTITY_IRRADIANCE = 1,
    OSP_INTENSITY_QUANTITY_INTENSITY = 2,
    OSP_INTENSITY_QUANTITY_POWER = 3
} OSPIntensityQuantity;

typedef enum
{
    OSP_FB_NONE = 0,
    OSP_FB_RGBA8,
    OSP_FB_SRGBA,
    OSP_FB_RGBA32F
} OSPFrameBufferFormat;

typedef enum
{
    OSP_FB_COLOR = 1 << 0,
    OSP_FB_DEPTH = 1 << 1,
    OSP_FB_ACCUM = 1 << 2,
    OSP_FB_VARIANCE = 1 << 3,
    OSP_FB_NORMAL = 1 << 4,
    OSP_FB_ALBEDO = 1 << 5
} OSPFrameBufferChannel;

typedef enum
{
    OSP_NONE_FINISHED = 0,
    OSP_WORLD_RENDERED = 10,
    OSP_WORLD_COMMITTED = 20,
    OSP_FRAME_FINISHED = 30,
    OSP_TASK_FINISHED = 100000
} OSPSyncEvent;

// Distinct handle types, so that the wrappers overload on them.
struct osp_object_t {};
struct osp_device_t {};
struct osp_camera_t : osp_object_t {};
struct osp_data_t : osp_object_t {};
struct osp_geometry_t : osp_object_t {};
struct osp_geometric_model_t : osp_object_t {};
struct osp_group_t : osp_object_t {};
struct osp_instance_t : osp_object_t {};
struct osp_world_t : osp_object_t {};
struct osp_light_t : osp_object_t {};
struct osp_material_t : osp_object_t {};
struct osp_texture_t : osp_object_t {};
struct osp_renderer_t : osp_object_t {};
struct osp_framebuffer_t : osp_object_t {};
struct osp_image_operation_t : osp_object_t {};
struct osp_future_t : osp_object_t {};

typedef osp_object_t* OSPObject;
typedef osp_device_t* OSPDevice;
typedef osp_camera_t* OSPCamera;
typedef osp_data_t* OSPData;
typedef osp_geometry_t* OSPGeometry;
typedef osp_geometric_model_t* OSPGeometricModel;
typedef osp_group_t* OSPGroup;
typedef osp_instance_t* OSPInstance;
typedef osp_world_t* OSPWorld;
typedef osp_light_t* OSPLight;
typedef osp_material_t* OSPMaterial;
typedef osp_texture_t* OSPTexture;
typedef osp_renderer_t* OSPRenderer;
typedef osp_framebuffer_t* OSPFrameBuffer;
typedef osp_image_operation_t* OSPImageOperation;
typedef osp_future_t* OSPFuture;

// What a pick found: the first surface along the camera's ray through a
// point of the screen. The instance and model come with a reference each,
// which the caller releases; the model is null when it has been released
// since its group was committed.
typedef struct
{
    int hasHit;
    float worldPosition[3];
    OSPInstance instance;
    OSPGeometricModel model;
    uint32_t primID;
} OSPPickResult;

typedef void (*OSPDeleterCallback)(const void* userData, const void* sharedData);

extern "C" {

// Library and device.
OSPError ospInit(int* argc = nullptr, const char** argv = nullptr);
void ospShutdown();
OSPDevice ospNewDevice(const char* type = "cpu");
void ospSetCurrentDevice(OSPDevice device);
// With a reference the caller releases (ospDeviceRelease).
OSPDevice ospGetCurrentDevice();
int64_t ospDeviceGetProperty(OSPDevice device, OSPDeviceProperty property);
// "numThreads" (int) sets the threads a frame renders on; 0 or none leaves
// the count to VELTOCAD_RENDER_THREADS, else to the hardware's threads.
void ospDeviceSetParam(OSPDevice device, const char* id, OSPDataType type, const void* mem);
void ospDeviceCommit(OSPDevice device);
void ospDeviceRetain(OSPDevice device);
void ospDeviceRelease(OSPDevice device);

// Arrays. Strides of 0 mean packed items.
OSPData ospNewSharedData(const void* sharedData, OSPDataType type, uint64_t numItems1,
                         int64_t byteStride1 = 0, uint64_t numItems2 = 1, int64_t byteStride2 = 0,
                         uint64_t numItems3 = 1, int64_t byteStride3 = 0,
                         OSPDeleterCallback deleter = nullptr, const void* userData = nullptr);
OSPData ospNewData(OSPDataType type, uint64_t numItems1, uint64_t numItems2 = 1,
                   uint64_t numItems3 = 1);
void ospCopyData(OSPData source, OSPData destination, uint64_t destinationIndex1 = 0,
                 uint64_t destinationIndex2 = 0, uint64_t destinationIndex3 = 0);

// Scene objects.
OSPCamera ospNewCamera(const char* type);
OSPGeometry ospNewGeometry(const char* type);
OSPGeometricModel ospNewGeometricModel(OSPGeometry geometry = nullptr);
OSPGroup ospNewGroup();
OSPInstance ospNewInstance(OSPGroup group = nullptr);
OSPWorld ospNewWorld();
OSPLight ospNewLight(const char* type);
OSPMaterial ospNewMaterial(const char* type);
OSPTexture ospNewTexture(const char* type);
OSPRenderer ospNewRenderer(const char* type);

// Frame buffers and their image operations. Only the colour, accumulation
// and variance channels are kept; "tonemapper" is the one image operation.
OSPFrameBuffer ospNewFrameBuffer(int sizeX, int sizeY, OSPFrameBufferFormat format = OSP_FB_SRGBA,
                                 uint32_t frameBufferChannels = OSP_FB_COLOR);
OSPImageOperation ospNewImageOperation(const char* type);
// Waits for a frame still rendering; the memory stays valid until unmapped.
const void* ospMapFrameBuffer(OSPFrameBuffer frameBuffer, OSPFrameBufferChannel channel = OSP_FB_COLOR);
void ospUnmapFrameBuffer(const void* mapped, OSPFrameBuffer frameBuffer);
float ospGetVariance(OSPFrameBuffer frameBuffer);
void ospResetAccumulation(OSPFrameBuffer frameBuffer);

// Rendering: a frame starts at once on the device's threads, after the frame
// the buffer is rendering, and its future tells how far it got.
OSPFuture ospRenderFrame(OSPFrameBuffer frameBuffer, OSPRenderer renderer, OSPCamera camera, OSPWorld world);
int ospIsReady(OSPFuture future, OSPSyncEvent event = OSP_TASK_FINISHED);
void ospWait(OSPFuture future, OSPSyncEvent event = OSP_TASK_FINISHED);
void ospCancel(OSPFuture future);
float ospGetProgress(OSPFuture future);
// Seconds the frame took, or has taken so far.
float ospGetTaskDuration(OSPFuture future);

// The surface under (screenPos_x, screenPos_y), both in [0, 1] across the
// frame buffer, 0 at its first column and its first row: the camera's ray
// through that point, as a frame samples it, against the committed world.
// No hit when an object is missing or the world is not committed.
void ospPick(OSPPickResult* result, OSPFrameBuffer frameBuffer, OSPRenderer renderer, OSPCamera camera,
             OSPWorld world, float screenPos_x, float screenPos_y);

// Parameters, commit and reference counts.
void ospSetParam(OSPObject object, const char* id, OSPDataType type, const void* mem);
void ospRemoveParam(OSPObject object, const char* id);
void ospCommit(OSPObject object);
void ospRetain(OSPObject object);
void ospRelease(OSPObject object);

// Shorthands over ospSetParam.
void ospSetObject(OSPObject object, const char* id, OSPObject other);
void ospSetBool(OSPObject object, const char* id, int value);
void ospSetInt(OSPObject object, const char* id, int value);
void ospSetFloat(OSPObject object, const char* id, float value);
void ospSetVec3f(OSPObject object, const char* id, float x, float y, float z);
}
