/*
 * Reads a disk's serial number from the management instrumentation through late-bound automation
 * calls. diskSerial sets up COM for the thread. querySerial binds the service moniker with
 * wmiObject, runs a query for the device, walks the returned collection through IEnumVARIANT and
 * reads each disk with serialOf. Ref and Variant release interfaces and clear variants whenever a
 * scope ends, also when check throws ComError, which diskSerial turns into an empty answer.
 */
#include "platform/windows/WinRoutines.h"

#include <windows.h>
#include <objbase.h>
#include <oleauto.h>

#include <cwctype>

namespace platform::win {

ComError::ComError(long code)
    : std::runtime_error("COM call failed"), m_code(code)
{
}

namespace {

// Turns any failing HRESULT into ComError, so each step can be written in sequence and a failure
// unwinds through the Ref and Variant destructors.
void check(HRESULT result)
{
    if (FAILED(result))
        throw ComError(result);
}

// Releases what it holds when the walk ends, whichever way it ends.
template <typename T>
struct Ref {
    T *p = nullptr;
    Ref() = default;
    explicit Ref(T *held) : p(held) {}
    Ref(const Ref &) = delete;
    Ref &operator=(const Ref &) = delete;
    ~Ref()
    {
        if (p)
            p->Release();
    }
    T *operator->() const { return p; }
};

struct Variant : VARIANT {
    Variant() { VariantInit(this); }
    Variant(const Variant &) = delete;
    Variant &operator=(const Variant &) = delete;
    // VariantClear frees a BSTR or releases an interface the variant holds, so the query text and
    // the returned collection and enumerator need no other clean-up.
    ~Variant() { VariantClear(this); }
};

struct ComLibrary {
    HRESULT state = CoInitialize(nullptr);
    // A thread already set up in another mode keeps its set-up; only our own is undone.
    ~ComLibrary()
    {
        if (SUCCEEDED(state))
            CoUninitialize();
    }
};

void invoke(IDispatch *object, DISPID id, WORD flags, VARIANT *arguments, UINT count, VARIANT *result)
{
    DISPPARAMS parameters{arguments, nullptr, count, 0};
    check(object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters, result, nullptr, nullptr));
}

// Looks the member's DISPID up by name on each call, then invokes it.
void invoke(IDispatch *object, const wchar_t *name, WORD flags, VARIANT *arguments, UINT count, VARIANT *result)
{
    DISPID id = 0;
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    check(object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id));
    invoke(object, id, flags, arguments, count, result);
}

std::wstring upper(std::wstring text)
{
    // Serials are plain ASCII; a locale's own rules (the Turkish dotted I) must not change them.
    for (wchar_t &c : text) {
        if (c >= L'a' && c <= L'z')
            c = wchar_t(c - L'a' + L'A');
    }
    return text;
}

std::wstring serialOf(IDispatch *disk)
{
    Variant value;
    // Read as late-bound clients read properties; some automation servers accept no other form.
    invoke(disk, L"SerialNumber", DISPATCH_METHOD | DISPATCH_PROPERTYGET, nullptr, 0, &value);
    // A null or empty property gives an empty serial; any other type is converted to text in
    // place.
    if (value.vt == VT_NULL || value.vt == VT_EMPTY)
        return {};
    check(VariantChangeType(&value, &value, 0, VT_BSTR));
    return upper(std::wstring(value.bstrVal, SysStringLen(value.bstrVal)));
}

// The query language treats a backslash inside a quoted string as an escape, so \\.\PHYSICALDRIVE0
// must go into the query as \\\\.\\PHYSICALDRIVE0.
std::wstring doubledBackslashes(const std::wstring &text)
{
    std::wstring result;
    for (const wchar_t c : text) {
        result.push_back(c);
        if (c == L'\\')
            result.push_back(L'\\');
    }
    return result;
}

std::wstring querySerial(const std::wstring &deviceId)
{
    Ref<IDispatch> service(wmiObject(L"winmgmts:\\\\localhost\\root\\CIMV2"));
    const std::wstring query = L"SELECT SerialNumber FROM Win32_DiskDrive WHERE DeviceID=\""
        + doubledBackslashes(deviceId) + L"\"";
    Variant text;
    text.vt = VT_BSTR;
    // The Variant now owns this BSTR and frees it when it goes out of scope.
    text.bstrVal = SysAllocStringLen(query.data(), UINT(query.size()));
    Variant found;
    invoke(service.p, L"ExecQuery", DISPATCH_METHOD, &text, 1, &found);
    if (found.vt != VT_DISPATCH || !found.pdispVal)
        return {};
    Variant enumerator;
    // DISPID_NEWENUM asks the collection for its enumerator.
    invoke(found.pdispVal, DISPID_NEWENUM, DISPATCH_METHOD | DISPATCH_PROPERTYGET, nullptr, 0, &enumerator);
    if ((enumerator.vt != VT_UNKNOWN && enumerator.vt != VT_DISPATCH) || !enumerator.punkVal)
        return {};
    Ref<IEnumVARIANT> walk;
    check(enumerator.punkVal->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void **>(&walk.p)));

    std::wstring serial;
    for (;;) {
        Variant item;
        ULONG fetched = 0;
        // Next returns S_FALSE once the collection is exhausted.
        if (walk->Next(1, &item, &fetched) != S_OK || fetched == 0)
            break;
        if (item.vt == VT_DISPATCH && item.pdispVal)
            serial = serialOf(item.pdispVal); // the last disk listed wins
    }
    return serial;
}

} // namespace

// The bind context and the moniker are released on return; the bound object is returned holding
// its one reference.
IDispatch *wmiObject(const std::wstring &displayName)
{
    Ref<IBindCtx> context;
    check(CreateBindCtx(0, &context.p));
    Ref<IMoniker> moniker;
    ULONG eaten = 0;
    check(MkParseDisplayName(context.p, displayName.c_str(), &eaten, &moniker.p));
    IDispatch *object = nullptr;
    check(moniker->BindToObject(context.p, nullptr, IID_IDispatch, reinterpret_cast<void **>(&object)));
    return object;
}

std::wstring diskSerial(const std::wstring &deviceId)
{
    // Declared before the query runs, so CoUninitialize comes only after every object querySerial
    // held has been released.
    ComLibrary library;
    try {
        return querySerial(deviceId);
    } catch (const ComError &) {
        return {};
    }
}

} // namespace platform::win
