#include "liveview/ZQ_OpenglWidget.h"

#include <QDebug>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLShader>
#include <QOpenGLShaderProgram>

namespace {

const char* const kVertexShader =
    "#version 410\nin vec4 vertexIn;\nin vec2 textureIn;\nout vec2 textureOut;\nvoid main(void)\n{\n"
    "    gl_Position = vertexIn;\n    textureOut = textureIn;\n}";

const char* const kFragmentShader =
    "#version 410\nin vec2 textureOut;\nout vec4 fragColor;\nuniform sampler2D tex_y;\nuniform sampler2D "
    "tex_u;\nuniform sampler2D tex_v;\nvoid main(void)\n{\n    vec3 yuv;\n    vec3 rgb;\n"
    "    yuv.x = texture(tex_y, textureOut).r;\n    yuv.y = texture(tex_u, textureOut).r - 0.5;\n"
    "    yuv.z = texture(tex_v, textureOut).r - 0.5;\n    rgb = mat3( 1,       1,         1,\n"
    "               0,       -0.21482,  2.12798,\n               1.28033, -0.38059,  0) * yuv;\n"
    "    fragColor = vec4(rgb, 1);\n}";

// Four vertices of (x, y, s, t) as one triangle strip; t = 0 is the top edge, so the frame's first
// row is drawn at the top.
const float kQuad[16] = {
    -1.0f, -1.0f, 0.0f, 1.0f,  //
    1.0f,  -1.0f, 1.0f, 1.0f,  //
    -1.0f, 1.0f,  0.0f, 0.0f,  //
    1.0f,  1.0f,  1.0f, 0.0f,  //
};

constexpr int kVertexInLocation = 3;
constexpr int kTextureInLocation = 4;

}  // namespace

const char* getGLErrorInfo(int code)
{
    switch (code) {
    case 0x500: return "GL Invalid Enum\n";
    case 0x501: return "GL Invalid Value\n";
    case 0x502: return "GL Invalid Operation\n";
    case 0x503: return "GL Stack Overflow\n";
    case 0x504: return "GL Stack Underflow\n";
    case 0x505: return "GL Out Of Memory\n";
    default: return "No Error";
    }
}

ZQ_OpenglWidget::ZQ_OpenglWidget(QWidget* parent) : QOpenGLWidget(parent)
{
    // The surface keeps what was drawn last until something new is drawn: a paint with no frame
    // leaves the last picture instead of an undefined buffer.
    setUpdateBehavior(QOpenGLWidget::PartialUpdate);
}

ZQ_OpenglWidget::~ZQ_OpenglWidget()
{
    if (isValid() && m_vao != 0) {
        makeCurrent();
        QOpenGLExtraFunctions* ef = context()->extraFunctions();
        ef->glDeleteVertexArrays(1, &m_vao);
        glDeleteBuffers(1, &m_vbo);
        glDeleteTextures(3, m_textures);
        doneCurrent();
    }
    delete m_pProgram;
    m_frame.release();
}

void ZQ_OpenglWidget::ClearResource()
{
    m_frame.release();
}

void ZQ_OpenglWidget::markCannotDraw(const QString& why)
{
    if (m_bCannotDraw)
        return;
    m_bCannotDraw = true;
    m_sCannotDraw = why;
    qWarning().noquote() << "ZQ_OpenglWidget cannot draw:" << why;
}

void ZQ_OpenglWidget::OnReadDataYUV(const unsigned char* pszDataYUV, int nWidth, int nHeight)
{
    if (m_frame.storeWhole(pszDataYUV, nWidth, nHeight, "ZQ_OpenglWidget"))
        update();
}

void ZQ_OpenglWidget::OnReadDataYUV(const unsigned char* pszDataYUV, qint64 nDataLen, int nWidth, int nHeight)
{
    if (m_frame.storeChecked(pszDataYUV, nDataLen, nWidth, nHeight, "ZQ_OpenglWidget"))
        update();
}

void ZQ_OpenglWidget::OnReadSharedYUV(const QByteArray& frame, qint64 nDataLen, int nWidth, int nHeight)
{
    if (m_frame.storeShared(frame, nDataLen, nWidth, nHeight, "ZQ_OpenglWidget"))
        update();
}

QImage ZQ_OpenglWidget::GetOneImage()
{
    return m_frame.toImage();
}

bool ZQ_OpenglWidget::SaveOneImage(const QString& sPath)
{
    return m_frame.saveImage(sPath);
}

void ZQ_OpenglWidget::Show(bool bShow)
{
    m_bShow = bShow;
    setVisible(bShow);
}

void ZQ_OpenglWidget::showEvent(QShowEvent* event)
{
    QOpenGLWidget::showEvent(event);
    // The toolkit makes the context when a shown widget has a window; when that failed, nothing
    // will ever be drawn here.
    if (!isValid() && !size().isEmpty() && window()->windowHandle() != nullptr)
        markCannotDraw("no OpenGL context could be made");
}

void ZQ_OpenglWidget::initializeGL()
{
    initializeGLForMac();
}

void ZQ_OpenglWidget::initializeGLForMac()
{
    initializeOpenGLFunctions();
    m_bSurfaceFresh = true;
    auto text = [this](GLenum name) {
        const GLubyte* s = glGetString(name);
        return s != nullptr ? reinterpret_cast<const char*>(s) : "";
    };
    qDebug("initializeGL()] OpenGL version:%s, GL_VENDOR=%s, GL_RENDERER=%s, GLSL_version=%s", text(GL_VERSION),
           text(GL_VENDOR), text(GL_RENDERER), text(GL_SHADING_LANGUAGE_VERSION));

    const QSurfaceFormat format = context()->format();
    // A core profile has no drawing without a vertex array object, and the shaders need GLSL 4.10.
    if (context()->isOpenGLES() || format.version() < qMakePair(4, 1)) {
        markCannotDraw(QString("the context is OpenGL %1.%2%3, below 4.1")
                           .arg(format.majorVersion())
                           .arg(format.minorVersion())
                           .arg(format.profile() == QSurfaceFormat::CoreProfile ? " core" : ""));
    }

    // One opaque quad per paint: no depth test (a software renderer would test every pixel).
    glDisable(GL_DEPTH_TEST);

    m_pVShader = new QOpenGLShader(QOpenGLShader::Vertex, this);
    const bool vOk = m_pVShader->compileSourceCode(kVertexShader);
    m_pFShader = new QOpenGLShader(QOpenGLShader::Fragment, this);
    const bool fOk = m_pFShader->compileSourceCode(kFragmentShader);
    qDebug() << "initializeGL() fragment shader compiled:" << fOk;

    m_pProgram = new QOpenGLShaderProgram;
    m_pProgram->addShader(m_pVShader);
    m_pProgram->addShader(m_pFShader);
    m_pProgram->bindAttributeLocation("vertexIn", kVertexInLocation);
    m_pProgram->bindAttributeLocation("textureIn", kTextureInLocation);
    const bool linked = vOk && fOk && m_pProgram->link();
    if (!linked) {
        markCannotDraw(QString("the shaders did not compile or link: %1%2%3")
                           .arg(m_pVShader->log(), m_pFShader->log(), m_pProgram->log()));
    } else {
        m_pProgram->bind();
        m_uniforms[0] = m_pProgram->uniformLocation("tex_y");
        m_uniforms[1] = m_pProgram->uniformLocation("tex_u");
        m_uniforms[2] = m_pProgram->uniformLocation("tex_v");
    }

    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);

    QOpenGLExtraFunctions* ef = context()->extraFunctions();
    if (!m_bCannotDraw) {
        ef->glGenVertexArrays(1, &m_vao);
        ef->glBindVertexArray(m_vao);
    }
    glGenBuffers(1, &m_vbo);
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof(kQuad), kQuad, GL_STATIC_DRAW);

    if (linked) {
        m_nVertexIn = m_pProgram->attributeLocation("vertexIn");
        m_nTextureIn = m_pProgram->attributeLocation("textureIn");
        glEnableVertexAttribArray(GLuint(m_nVertexIn));
        glEnableVertexAttribArray(GLuint(m_nTextureIn));
        glVertexAttribPointer(GLuint(m_nVertexIn), 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
        glVertexAttribPointer(GLuint(m_nTextureIn), 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                              reinterpret_cast<const void*>(2 * sizeof(float)));
    }

    // New textures (a new context): the next paint uploads the frame whole.
    glGenTextures(3, m_textures);
    m_nTextureWidth = m_nTextureHeight = 0;
    m_bUploaded = false;
    for (GLuint texture : m_textures) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }

    const GLenum err = glGetError();
    qDebug("initializeGLForMac(.),n eErr=0x%x %s", err, getGLErrorInfo(int(err)));
}

void ZQ_OpenglWidget::resizeGL(int w, int h)
{
    // The toolkit made the surface anew: its content is undefined until something is drawn.
    m_bSurfaceFresh = true;
    glViewport(0, 0, w, h == 0 ? 1 : h);
}

void ZQ_OpenglWidget::paintGL()
{
    bool drew = false;
    if (m_bShow && !m_bCannotDraw) {
        uint64_t serial = 0;
        drew = m_frame.withFrame(
            [this, &serial](const unsigned char* data, int w, int h) {
                // A repaint without a new frame (a resize, an expose, a grab) draws the textures
                // already uploaded.
                const bool upload = !m_bUploaded || serial != m_nUploadedSerial;
                paintGLForMac(upload ? data : nullptr, w, h);
                m_bUploaded = true;
                m_nUploadedSerial = serial;
            },
            &serial);
    }
    if (drew) {
        m_bSurfaceFresh = false;
        ++m_nDrawn;
    } else if (m_bSurfaceFresh) {
        // Nothing drawn on this surface yet: black rather than whatever the new buffer holds.
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        m_bSurfaceFresh = false;
    }
}

void ZQ_OpenglWidget::uploadPlanes(const unsigned char* data, int w, int h)
{
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const int cw = w / 2;
    const int ch = h / 2;
    const size_t offsets[3] = {0, size_t(w) * h, (size_t(w) * h * 5) / 4};
    const int widths[3] = {w, cw, cw};
    const int heights[3] = {h, ch, ch};
    // The textures keep their storage while the frame size stays: each frame is written into it,
    // not into storage made anew.
    const bool sameSize = w == m_nTextureWidth && h == m_nTextureHeight;
    for (int plane = 0; plane < 3; ++plane) {
        glActiveTexture(GLenum(GL_TEXTURE0 + plane));
        glBindTexture(GL_TEXTURE_2D, m_textures[plane]);
        if (sameSize)
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, widths[plane], heights[plane], GL_RED, GL_UNSIGNED_BYTE,
                            data + offsets[plane]);
        else
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RED, widths[plane], heights[plane], 0, GL_RED, GL_UNSIGNED_BYTE,
                         data + offsets[plane]);
    }
    m_nTextureWidth = w;
    m_nTextureHeight = h;
}

void ZQ_OpenglWidget::paintGLForMac(const unsigned char* data, int w, int h)
{
    // The quad covers the whole viewport with opaque pixels: nothing to clear, nothing to test.
    m_pProgram->bind();
    context()->extraFunctions()->glBindVertexArray(m_vao);
    if (data != nullptr)
        uploadPlanes(data, w, h);
    for (int plane = 0; plane < 3; ++plane) {
        glActiveTexture(GLenum(GL_TEXTURE0 + plane));
        glBindTexture(GL_TEXTURE_2D, m_textures[plane]);
        glUniform1i(m_uniforms[plane], plane);
    }
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);

    const GLenum err = glGetError();
    if (err != GL_NO_ERROR)
        qDebug("paintGLForMac(.),n eErr=0x%x %s", err, getGLErrorInfo(int(err)));
}
