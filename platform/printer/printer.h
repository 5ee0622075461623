#pragma once

#include "device.h"
#include "print_item.h"

#include <initializer_list>
#include <optional>
#include <utility>

namespace printer {

enum ScaleMode : int {
    ScaleTwips = 1,
    ScalePoints = 2,
    ScaleInches = 5,
    ScaleMillimetres = 6,
    ScaleCentimetres = 7
};

// The printer object the printouts draw through: the chosen device, its page set-up, the scale, the print
// position and font, and the document in progress. Positions are single precision in the scale mode, from the
// top left of the printable area. Nothing reaches the device until something is drawn: the job starts with
// the first output and a page starts with the first output after a new page.
class Printer {
public:
    Printer();
    explicit Printer(DevicePtr device);
    // A document still open is ended and sent, as at the end of the original program.
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // Choosing another device starts from that device's defaults; a document still open on the old one is
    // ended first. Choosing the device already in use changes nothing.
    void setDevice(DevicePtr device);
    const DevicePtr& device() const { return device_; }
    QString DeviceName() const { return device_->deviceName(); }

    int FontCount() const { return int(fonts_.size()); }
    QString Fonts(int index) const; // error 381 outside the list

    int PrintQuality() const { return setup_.printQuality; }
    void setPrintQuality(int quality); // error 380 for 0 and unknown negative codes
    int Orientation() const { return setup_.orientation; }
    void setOrientation(int orientation); // 1 portrait, 2 landscape; error 380 otherwise
    int PaperSize() const { return setup_.paperSize; }
    void setPaperSize(int paperSize); // error 380 for a code that is not a standard paper
    // The sheet the device itself prints on (its paper when chosen), in place of a paper set since.
    void setDevicePaper();
    // Sheet size in twips as printed (orientation applied); setting one makes the paper custom.
    int Width() const;
    void setWidth(int twips);
    int Height() const;
    void setHeight(int twips);

    int ScaleMode() const { return scaleMode_; }
    void setScaleMode(int mode); // error 380 for an unsupported mode
    float ScaleWidth() const;
    float ScaleHeight() const;

    float CurrentX() const;
    void setCurrentX(float x);
    float CurrentY() const;
    void setCurrentY(float y);

    const printer::Font& Font() const { return font_; }
    void setFont(const printer::Font& font) { font_ = font; }
    QString FontName() const { return font_.name; }
    void setFontName(const QString& name) { font_.name = name; }
    float FontSize() const { return font_.size; }
    void setFontSize(float size); // error 380 for a size of 0 or less
    bool FontBold() const { return font_.bold; }
    void setFontBold(bool on) { font_.bold = on; }
    bool FontItalic() const { return font_.italic; }
    void setFontItalic(bool on) { font_.italic = on; }
    bool FontUnderline() const { return font_.underline; }
    void setFontUnderline(bool on) { font_.underline = on; }
    int FontStretch() const { return font_.stretch; }
    void setFontStretch(int percent) { font_.stretch = percent; }

    // Prints the items at the print position and, unless the last item is a separator, ends the line.
    // A line that would reach below the printable area goes to the top of a new page.
    void Print(std::initializer_list<PrintItem> items = {});
    float TextWidth(const QString& text) const;
    float TextHeight(const QString& text = QString()) const;

    // A segment, or a box with the two points as opposite corners; the position moves to the second point.
    void Line(float x1, float y1, float x2, float y2, LineShape shape = LineShape::Segment);

    // Ends the page in progress; the next output goes to a new page. A new page that nothing is printed on
    // before EndDoc is not sent.
    void NewPage();
    // Nothing has been drawn on the page in progress yet (a text, a line or a box).
    bool PageIsBlank() const { return !pageOpen_; }
    // Ends the document and sends it as one job; without any output nothing is sent. Whether a job was sent.
    bool EndDoc();
    // Throws the document in progress away.
    void KillDoc();
    // Number of the page in progress, from 1.
    int Page() const { return page_; }

private:
    void reset();
    double twipsPerUnit() const;
    QRectF printableArea() const;
    Job& output(); // the job, with the page in progress started
    void printText(const QString& text);
    void newLine();
    // The position across, in twips, past the last text printed; and the position set.
    double across() const;
    void setAcross(double twips);
    std::unique_ptr<Job> detachDocument(); // forgets the document in progress and hands back its job
    bool closeDocument();                  // whether there was one

    DevicePtr device_;
    std::unique_ptr<Job> job_;
    QStringList fonts_;
    PageSetup setup_;
    int scaleMode_ = ScaleTwips;
    // Across, before the advance past the text printed last: measured only when the position is read, as
    // most printouts place their next text themselves.
    mutable double x_ = 0; // twips
    mutable std::optional<std::pair<printer::Font, QString>> advance_;
    double y_ = 0;
    printer::Font font_;
    int page_ = 1;
    bool pageOpen_ = false; // the page numbered page_ has been started on the job
    int blankPages_ = 0;    // pages ended by NewPage with nothing on them, not yet sent
};

} // namespace printer
